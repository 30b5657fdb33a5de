/*
 * Stores and loads ten doubles through two matching field lists; changing one list alone would put
 * stored values into the wrong fields.
 */
#include "ornvik/model/ballbardata.h"

IMPLEMENT_SERIAL(CBallBarData, CObject, 0)

void CBallBarData::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring())
        ar << value1 << value2 << value3 << value4 << value9 << value5 << value6 << value7 << value8 << value10;
    else
        ar >> value1 >> value2 >> value3 >> value4 >> value9 >> value5 >> value6 >> value7 >> value8 >> value10;
}
