/*
 * Updates a fixture record in place when its number is found, so a later record with the same
 * number stays untouched.
 */
#include "ornvik/model/dbtools.h"
#include "ornvik/geometry/fcsdata.h"

IMPLEMENT_SERIAL(CDbTools, CObArray, 0)

int CDbTools::StoreFixture(std::int32_t state, const CString& label, const double* origin,
                           const double matrix[3][3], std::int32_t number) {
    for (int i = 0; i < GetSize(); ++i) {
        CObject* o = GetAt(i);
        // The class test must come before the cast, because static_cast checks nothing at run
        // time.
        if (o && o->IsKindOf(RUNTIME_CLASS(CFcsData)) && static_cast<CFcsData*>(o)->number == number) {
            static_cast<CFcsData*>(o)->Set(state, label, origin, matrix, number);
            return i;
        }
    }
    auto* record = new CFcsData;
    record->Set(state, label, origin, matrix, number);
    return Add(record);
}
