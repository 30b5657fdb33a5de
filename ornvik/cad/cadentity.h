// The analytic form of a CAD entity as the conversions give it: the entity itself, or an object made for the
// purpose that goes with the holder.
#pragma once
#include "platform/kernel/iwbrep.h"

// Pick names of the model's faces and free curves.
constexpr int kCadFaceNameFirst = 4000, kCadFaceNameLast = 9999, kCadCurveNameFirst = 10000, kCadCurveNameLast = 64008;

// The model's face or free curve of the pick name; false (both null) for any other name.
bool FindCadModelEntity(const IwBrep& model, int name, IwFace*& face, IwCurve*& curve);

template <class T>
class CCadAnalytic {
public:
    CCadAnalytic(T* object, const IwObject* source)
        : m_object(object), m_made(object && static_cast<const IwObject*>(object) != source) {}
    ~CCadAnalytic() {
        if (m_made) delete m_object;
    }
    CCadAnalytic(const CCadAnalytic&) = delete;
    CCadAnalytic& operator=(const CCadAnalytic&) = delete;

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

private:
    T* m_object;
    bool m_made;
};
