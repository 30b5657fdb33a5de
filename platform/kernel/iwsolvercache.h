// What the point solver keeps of a B-rep between solves; dropped whenever the B-rep changes.
#pragma once

class IwSolverCache {
public:
    virtual ~IwSolverCache() = default;
};
