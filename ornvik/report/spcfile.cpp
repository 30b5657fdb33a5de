/*
 * Appends one write of a part program's SPC values to a study file. WriteSpcFile takes the layout
 * and options from the profile, lets a running gauge study override them, and at the first step
 * that is not deleted lets the first line of a file with content decide again. Characteristics
 * supplies the values of each step in file order. The text is gathered in memory with bare line
 * feeds, then converted by WithCrLf and written at the end of the file in one go.
 */
#include "ornvik/report/spcfile.h"
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>
#include "framework/core/file.h"
#include "framework/core/profile.h"
#include "framework/core/stringtable.h"
#include "framework/gui/messages.h"
#include "framework/gui/msgbox.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/programheader.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/report/gaugestudy.h"

namespace {
constexpr UINT IDS_SPC_SAVE_FAILED = 59149, IDS_SPC_GAUGE_EXISTS = 4137001, IDS_ASTERISKS = 1507;
constexpr const char* kSystem = "SYSTEM SETTINGS";

enum Format { kExtended = 0, kComma = 1, kGauge = 2 };

struct Options {
    bool fileName, dateTime, serial, fixtures, resultsOnly, onePlus;
};

bool Setting(const char* key, int def) { return AfxGetProfile().GetProfileInt(kSystem, key, def) != 0; }

// Results only means values alone, whatever the column options say.
void ApplyResultsOnly(Options& o) {
    // The one-plus option is left alone, as it changes digits and not columns.
    if (o.resultsOnly) o.fileName = o.dateTime = o.serial = o.fixtures = false;
}

// A comma inside a text would shift every later column for the readers.
CString NoCommas(CString text) {
    std::replace(text.begin(), text.end(), ',', ';');
    return text;
}

// The order the file writes tagged values in, by SPC bit.
constexpr int kSpcOrder[] = {15, 0, 1, 2, 14, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13};

struct Value {
    CString code, text;
};

// The SPC values the feature's list carries, in the file's order.
std::vector<Value> Characteristics(const ent_tp& f, int extraDigits) {
    const std::vector<ReportedCharacteristic> list =
        ReportedCharacteristics(f, ReportedOptions{systemState.tolerancingOn != 0, true, extraDigits});
    std::vector<Value> v;
    // The outer loop runs over the bits, so the file order holds whatever order the list has. Of
    // several values with the same bit the first is taken, and a bit that is not in kSpcOrder is
    // not written.
    for (int bit : kSpcOrder)
        for (const ReportedCharacteristic& c : list)
            if (c.spcValue && c.spcBit == bit) {
                // An empty code marks a free text, the one kind of value that may need its commas
                // replaced.
                v.push_back({c.spcCode, c.spcCode.empty() ? NoCommas(c.spcText) : c.spcText});
                break;
            }
    return v;
}

// Upper case lets the lower-case "opt1:" tags written below match the "OPT1:" searched for.
// Trailing carriage returns and blanks are dropped, and the file position is left behind the first
// line.
CString FirstLine(CFile& file) {
    CString line;
    file.SeekToBegin();
    char c;
    while (file.Read(&c, 1) == 1 && c != '\n') line += c;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    for (char& ch : line) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return line;
}

// The study's description between two rows of asterisks, written once when a gauge file is new.
// The third operator's line appears only when the study has more than two.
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

// Expects bare line feeds: a text that already held "\r\n" would come out with two carriage
// returns.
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

CSpcHeader CurrentSpcHeader(const CProgramHeader& header) {
    // The values follow the member order of CSpcHeader, so reordering that struct would silently
    // mix up the texts.
    return {header.drawingNumber, header.partName, header.serialNumber,
            header.headerText1,   header.headerText2, header.headerText3};
}

int WriteSpcFile(const MainObject* program, const CString& programFileName, const CString& fileName,
                 const CSpcHeader& header) {
    // The profile keys number the options differently from the file: "SPC Opt003" is date and time
    // and "SPC Opt002" the serial number, while in the "M02:" line opt2 is date and time and opt3
    // the serial number.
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
    // Cancel leaves before the study file is touched. OK clears the remembered file name and the
    // write goes on.
    if (finished) {
        if (AfxMessageBox(IDS_SPC_GAUGE_EXISTS, MB_OKCANCEL) != IDOK) return 0;
        AfxGetProfile().WriteProfileString(kGaugeSection, "Current File", "");
    }

    CString path = SpcFolder() + fileName;
    CString p = NoCommas(programFileName.Left(32));
    bool dayFirst = AfxGetProfile().GetProfileInt(kSystem, "date format", 0) == 1;
    // Taken once, so the records of a write share one time. The text holds a comma of its own and
    // therefore fills two columns.
    CString d = COleDateTime::GetCurrentTime().Format(dayFirst ? "%d/%m/%Y, %H:%M:%S" : "%m/%d/%Y, %H:%M:%S");

    // These tests come before Open, which would otherwise create an empty study file for a program
    // with nothing to write.
    if (!program) return 0;
    if (!program->steps) return 1;
    if (!program->HasSpcTags()) return 0;

    CFile file;
    CFileException error;
    // modeNoTruncate keeps the earlier writes of an existing file, and read access is needed for
    // its first line. Other writers are shut out while the file is open.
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
                // Content in the file outranks the profile: an "M02:" line brings back the comma
                // layout with the options it was begun with, so later records keep the same
                // columns. Without that line the extended layout is used, unless a gauge study is
                // running.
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
                    // The position in tags gives the option number. With the default settings the
                    // line becomes "M02:opt1:opt2:opt3:"; with results only it has opt5 and, if
                    // set, opt6.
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
            CString record;
            if (format == kComma && f.spcFlags.GetWord() != 0) {
                // The stamps stand only before the first tagged feature of a write; later features
                // add just their number and description to the same line.
                if (recordStarted && !o.resultsOnly) {
                    record = n + "," + l;
                } else if (o.resultsOnly) {
                    // Results only leaves the comma layout for the rest of this write and puts one
                    // value on each line. The file still begins with "M02:", so the next write
                    // arrives here again.
                    format = kExtended;
                } else {
                    for (auto [on, column] : {std::pair{o.fileName, p}, {o.dateTime, d}, {o.serial, s}, {o.fixtures, fx}})
                        if (on) record += column + ",";
                    record += n + "," + l;
                }
                recordStarted = true;
            }
            for (const Value& v : Characteristics(f, format == kComma ? plus : 0)) {
                // Padded on the left and cut to four characters, so "D" becomes three blanks and a
                // D. lastCode lives outside the step loop and carries over from one step to the
                // next.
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
        // The comma records of a write share one line, which ends here.
        if (format == kComma) text += "\n";
        CString bytes = WithCrLf(text);
        // Reading the first line moved the file position, so without this seek the write would
        // overwrite earlier records.
        file.SeekToEnd();
        file.Write(bytes.data(), UINT(bytes.size()));
        file.Flush();
        file.Close();
    } catch (const CFileException&) {
        return Refuse();
    }
    return 1;
}
