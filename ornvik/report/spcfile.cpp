#include "ornvik/report/spcfile.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>
#include "framework/core/file.h"
#include "framework/core/oneof.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/constructgeom.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/gaugestudy.h"

namespace {
constexpr UINT IDS_SPC_SAVE_FAILED = 59149, IDS_SPC_GAUGE_EXISTS = 4137001, IDS_ASTERISKS = 1507;
constexpr const char* kSystem = "SYSTEM SETTINGS";
constexpr int kSlotMethodIntersect = 'I';
constexpr int kAverageRadius = 2459;

enum Format { kExtended = 0, kComma = 1, kGauge = 2 };

struct Options {
    bool fileName, dateTime, serial, fixtures, resultsOnly, onePlus;
};

bool Setting(const char* key, int def) { return AfxGetProfile().GetProfileInt(kSystem, key, def) != 0; }

// Results only means values alone, whatever the column options say.
void ApplyResultsOnly(Options& o) {
    if (o.resultsOnly) o.fileName = o.dateTime = o.serial = o.fixtures = false;
}

// A comma inside a text would shift every later column for the readers.
CString NoCommas(CString text) {
    std::replace(text.begin(), text.end(), ',', ';');
    return text;
}

int Clamp(int p) { return p < 1 || p > 20 ? 1 : p; }
CString Fixed(double v, int p) { return FormatString("%.*lf", Clamp(p), v); }

struct Value {
    CString code, text;
};

bool PolarPointOrSphere(const ent_tp& f) {
    return (f.kind == kKindPoint || f.kind == kKindSphere) && f.flags.TestBits(Bitflags::Polar);
}

bool SizeValue(const ent_tp& f, int p, Value& out) {
    double unit = f.GetUnitFactor();
    if (f.kind == kKindCone && f.block.cone.coneMode == 1) {
        bool diameter = IsOneOf(f.block.cone.sizeMode, "26");
        out.code = diameter ? "Dia" : "Rad";
        out.text = Fixed(ConeRadiusAtOffset(f.block.cone, f.block.cone.coneOffset) * (diameter ? 2.0 : 1.0) * unit, p);
    } else if (f.kind == kKindSlot) {
        if (f.method == kSlotMethodIntersect) return false;
        out.code = "Width";
        out.text = Fixed(f.GetOutputValue(25, true, false), p);
    } else if (f.kind == kKindStep) {
        out.code = "Dia";
        out.text = Fixed(f.location[0] * unit, p);
    } else if (f.kind == kKindDistance) {
        out.code = f.methodId == kAverageRadius ? "Rad" : "Dia";
        out.text = f.FormatOutputValue(3, p, false, false, true);
    } else {
        bool radius = IsOneOf(f.GetSizeMode(), "48");
        out.code = radius ? "Rad" : "Dia";
        out.text = f.FormatOutputValue(radius ? 3 : 18, p, false, false, true);
    }
    return true;
}

// The characteristics of a step in the order they are written.
std::vector<Value> Characteristics(const ent_tp& f, int p) {
    std::vector<Value> v;
    DWORD w = f.spcFlags.GetWord();
    auto bit = [w](int b) { return (w & (DWORD(1) << b)) != 0; };
    auto out = [&f](int k, int precision) { return f.FormatOutputValue(k, precision, false, false, true); };
    bool polar = PolarPointOrSphere(f);
    if (bit(15)) v.push_back({"", NoCommas(f.GetStepText())});
    if (bit(0)) {
        if (f.kind == kKindCone && f.block.cone.coneMode == 2) {
            double at[3];
            double offset = ConeOffsetAtRadius(f.block.cone, f.block.cone.coneOffset, std::int16_t(f.pcsSlot), at);
            v.push_back({"X", Fixed(offset * f.GetUnitFactor(), p)});
        } else {
            v.push_back({"X", out(0, p)});
        }
    }
    if (bit(1)) v.push_back({"Y", out(1, p)});
    if (bit(2)) v.push_back({"Z", out(2, p)});
    if (bit(14) && f.kind == kKindPoint && f.method == 'E') v.push_back({"Nrm", out(38, p)});
    if (bit(3)) {
        Value size;
        if (SizeValue(f, p, size)) v.push_back(size);
    }
    if (bit(4)) v.push_back({"Inc", out(7, 4)});
    if (bit(5)) {
        if (polar) v.push_back({"PXY", out(19, 4)});
        else if (f.kind == kKindAngle) v.push_back({"Ang", Fixed(f.block.angle.angle, displayPrecision)});
        else v.push_back({"AXY", out(4, 4)});
    }
    if (bit(6)) v.push_back(polar ? Value{"PYZ", out(20, 4)} : Value{"AYZ", out(5, 4)});
    if (bit(7)) v.push_back(polar ? Value{"PZX", out(21, 4)} : Value{"AZX", out(6, 4)});
    if (bit(8)) v.push_back({"Polr", out(f.method == 'O' ? 22 : 13, p)});
    if (bit(9)) v.push_back({"Pola", out(16, 4)});
    if (bit(11)) v.push_back({"Otol", out(14, p)});
    if (bit(12)) v.push_back({"Tpos", f.FormatTruePosition()});
    if (bit(13)) v.push_back({"GDTA", f.FormatPositionDeviationAngle()});
    return v;
}

CString FirstLine(CFile& file) {
    CString line;
    file.SeekToBegin();
    char c;
    while (file.Read(&c, 1) == 1 && c != '\n') line += c;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    for (char& ch : line) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return line;
}

CString GaugeHeader(const CString& p, const CSpcHeader& header) {
    CProfile& profile = AfxGetProfile();
    CString stars = AfxLoadString(IDS_ASTERISKS);
    double studyId = std::atof(profile.GetProfileString(kGaugeSection, "Study ID", "0.0").c_str());
    int operators = profile.GetProfileInt(kGaugeSection, "No Oper", 2);
    CString h = stars + "\n";
    h += FormatString("* File Name %s\n", p.c_str());
    h += FormatString("* Study ID  %.*lf\n", 4, studyId);
    h += FormatString("* Dwg No.   %s\n", header.drawingNumber.c_str());
    h += FormatString("* Part Desc %s\n", header.partName.c_str());
    h += FormatString("* Trials    %d\n", profile.GetProfileInt(kGaugeSection, "No Trials", 2));
    h += FormatString("* Parts     %d\n", profile.GetProfileInt(kGaugeSection, "No Parts", 10));
    h += FormatString("* Operators %d\n", operators);
    h += FormatString("* Runs      %d\n", GaugeStudyPlannedRuns());
    h += FormatString("* Oper 1    %s\n", NoCommas(profile.GetProfileString(kGaugeSection, "Oper 1", "")).c_str());
    h += FormatString("* Oper 2    %s\n", NoCommas(profile.GetProfileString(kGaugeSection, "Oper 2", "")).c_str());
    if (operators > 2)
        h += FormatString("* Oper 3    %s\n", NoCommas(profile.GetProfileString(kGaugeSection, "Oper 3", "")).c_str());
    return h + stars + "\n";
}

CString WithCrLf(const CString& text) {
    CString out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

int Refuse() {
    AfxMessageBox(IDS_SPC_SAVE_FAILED, MB_ICONEXCLAMATION | MB_OK);
    return 0;
}
}  // namespace

CSpcHeader CurrentSpcHeader() {
    return {systemState.drawingNumber, systemState.partName, systemState.serialNumber,
            systemState.headerText1,   systemState.headerText2, systemState.headerText3};
}

int WriteSpcFile(const MainObject* program, const CString& programFileName, const CString& fileName,
                 const CSpcHeader& header) {
    Options o{Setting("SPC Opt001", 1), Setting("SPC Opt003", 1), Setting("SPC Opt002", 1),
              Setting("SPC Opt004", 0), Setting("SPC Opt005", 0), Setting("SPC Opt006", 0)};
    ApplyResultsOnly(o);
    int format = AfxGetProfile().GetProfileInt(kSystem, "SPC Output Format", 1) != 0 ? kComma : kExtended;
    int plus = 0;

    bool finished = false;
    CString oper;
    int trial = 0, part = 0;
    if (GaugeStudyIsRunning(programFileName, finished)) {
        format = kGauge;
        GaugeStudyNextRun(oper, trial, part, false);
        oper = NoCommas(oper);
    }
    if (finished) {
        if (AfxMessageBox(IDS_SPC_GAUGE_EXISTS, MB_OKCANCEL) != IDOK) return 0;
        AfxGetProfile().WriteProfileString(kGaugeSection, "Current File", "");
    }

    CString path = SpcFolder() + fileName;
    CString p = NoCommas(programFileName.Left(32));
    bool dayFirst = AfxGetProfile().GetProfileInt(kSystem, "date format", 0) == 1;
    CString d = COleDateTime::GetCurrentTime().Format(dayFirst ? "%d/%m/%Y, %H:%M:%S" : "%m/%d/%Y, %H:%M:%S");

    if (!program) return 0;
    if (!program->steps) return 1;
    if (!program->HasSpcTags()) return 0;

    CFile file;
    CFileException error;
    if (!file.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite |
                                     CFile::shareDenyWrite, &error))
        return Refuse();

    CString text;
    bool opened = false;
    bool recordStarted = false;
    CString lastCode;  // a text record takes the code written before it
    try {
        program->ForEachStep([&](ent_tp& f) {
            if (f.flags.TestBits(Bitflags::Deleted)) return true;
            if (!opened) {
                opened = true;
                if (file.GetLength() > 0) {
                    CString first = FirstLine(file);
                    if (format != kGauge) format = kExtended;
                    if (first.find("M02:") != CString::npos) {
                        format = kComma;
                        auto has = [&first](const char* tag) { return first.find(tag) != CString::npos; };
                        o = {has("OPT1:"), has("OPT2:"), has("OPT3:"), has("OPT4:"), has("OPT5:"), has("OPT6:")};
                        ApplyResultsOnly(o);
                        plus = o.onePlus ? 1 : 0;
                    }
                } else if (format == kComma) {
                    text = "M02:";
                    const bool tags[] = {o.fileName, o.dateTime, o.serial, o.fixtures, o.resultsOnly, o.onePlus};
                    for (int i = 0; i < 6; ++i)
                        if (tags[i]) text += FormatString("opt%d:", i + 1);
                    text += "\n";
                    plus = o.onePlus ? 1 : 0;
                } else if (format == kGauge) {
                    text = "M03:\n" + GaugeHeader(p, header);
                } else {
                    text = "M01:\n";
                }
            }
            CString n = FormatString("%4.4d", int(f.featureNumber));
            CString s = NoCommas(FormatString("%9.9s", header.serialNumber.c_str()));
            CString fx = NoCommas(header.fixture1) + "," + NoCommas(header.fixture2) + "," + NoCommas(header.fixture3);
            CString l = FormatString("%16s", NoCommas(f.GetDescription(true, true, false, 0, false, false)).c_str());
            int precision = f.GetDisplayPrecision() + (format == kComma ? plus : 0);
            CString record;
            if (format == kComma && f.spcFlags.GetWord() != 0) {
                if (recordStarted && !o.resultsOnly) {
                    record = n + "," + l;
                } else if (o.resultsOnly) {
                    format = kExtended;
                } else {
                    for (auto [on, column] : {std::pair{o.fileName, p}, {o.dateTime, d}, {o.serial, s}, {o.fixtures, fx}})
                        if (on) record += column + ",";
                    record += n + "," + l;
                }
                recordStarted = true;
            }
            for (const Value& v : Characteristics(f, precision)) {
                CString c = FormatString("%4.4s", (v.code.empty() ? lastCode : v.code).c_str());
                if (!v.code.empty()) lastCode = v.code;
                if (format == kComma) {
                    if (!v.code.empty()) record += "," + v.text;  // a text adds nothing but the prefix here
                }
                else if (format == kGauge)
                    text += FormatString("%s,%s,%s,%s,%s,%s,%d,%d,%s\n", n.c_str(), l.c_str(), c.c_str(), d.c_str(),
                                         s.c_str(), oper.c_str(), trial, part, v.text.c_str());
                else if (o.resultsOnly) text += v.text + "\n";
                else
                    text += FormatString("%s,%s,%s,%s,%s,%s,%s\n", n.c_str(), l.c_str(), c.c_str(), d.c_str(), p.c_str(),
                                         s.c_str(), v.text.c_str());
            }
            if (format == kComma && !record.empty()) text += record + ", ";
            return true;
        });
        if (format == kComma) text += "\n";
        CString bytes = WithCrLf(text);
        file.SeekToEnd();
        file.Write(bytes.data(), UINT(bytes.size()));
        file.Flush();
        file.Close();
    } catch (const CFileException&) {
        return Refuse();
    }
    return 1;
}
