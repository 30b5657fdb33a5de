#include "ornvik/probe/records/stylus.h"

IMPLEMENT_SERIAL(Stylus_tp, CObject, VERSIONABLE_SCHEMA | 1)

void Stylus_tp::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << diameter << reserved1 << offset[0] << offset[1] << offset[2] << angleA << angleB << rack << bay
           << reserved2 << hasHeadAngles << reserved3 << reserved4 << reserved5;
        for (double d : reserved6) ar << d;
        ar << label << id << qualType << reserved7;
        return;
    }
    ar >> diameter >> reserved1 >> offset[0] >> offset[1] >> offset[2] >> angleA >> angleB >> rack >> bay >> reserved2 >>
        hasHeadAngles >> reserved3 >> reserved4 >> reserved5;
    for (double& d : reserved6) ar >> d;
    ar >> label >> id >> qualType >> reserved7;
}
