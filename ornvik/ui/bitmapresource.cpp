#include "bitmapresource.h"
#include <map>

namespace {
std::map<UINT, std::vector<BYTE>>& Resources() {
    static std::map<UINT, std::vector<BYTE>> resources;
    return resources;
}
}  // namespace

bool AfxRegisterBitmapResource(UINT id, std::vector<BYTE> bmpFile) {
    return Resources().emplace(id, std::move(bmpFile)).second;
}

const std::vector<BYTE>* AfxFindBitmapResource(UINT id) {
    auto it = Resources().find(id);
    return it == Resources().end() ? nullptr : &it->second;
}
