// A stand-in for the probe-head control: a head that stands where the last move that it took sent it, with
// an E flag and refused moves on request.
#include <QLabel>
#include "framework/core/cstring.h"
#include "framework/gui/olecontrol.h"
#include "ornvik/machine/hosts/pivotra.h"
#include "standinhead.h"

namespace {
// Answers dispatch calls from a few member values, so that a test can drive the head control
// without a machine. Control comes in through Invoke: the kStandIn ids set the state or read the
// list of moves, while the CPivotra ids move the head or read it back. An id that the switch does
// not know gives E_FAIL. The class table lists Make under CPivotra::kClassId.
class CStandInHead : public COleControl {
public:
    explicit CStandInHead(const OrnControlSite* site) : COleControl(site) { SetControlWidget(new QLabel("head")); }

    LONG Invoke(DISPID dispid, WORD, const COleVariantArray& args, COleVariant& result) override {
        switch (dispid) {
            case kStandInMovesDispid: result = COleVariant(m_moves); return S_OK;
            case kStandInErrorDispid: m_error = !args.empty() && args[0].ToBool(); return S_OK;
            case kStandInRefuseDispid: m_refuse = !args.empty() && args[0].ToBool(); return S_OK;
            case kStandInPlaceDispid:
                if (args.size() != 2) return E_FAIL;
                m_a = args[0].ToDouble();
                m_b = args[1].ToDouble();
                return S_OK;
            case CPivotra::dispidGoto:
                if (args.size() != 2) return E_FAIL;
                // The move is noted before the refusal flag is looked at: a refused move to 90,
                // 180 still adds the line "90,180", while m_a and m_b keep their old values.
                m_moves += FormatString("%g,%g\n", args[0].ToDouble(), args[1].ToDouble());
                if (!m_refuse) {
                    m_a = args[0].ToDouble();
                    m_b = args[1].ToDouble();
                }
                // A refusal is a false result with S_OK; E_FAIL is kept for a wrong number of
                // arguments.
                result = COleVariant(!m_refuse);
                return S_OK;
            case CPivotra::dispidGetA: result = COleVariant(m_a); return S_OK;
            case CPivotra::dispidGetB: result = COleVariant(m_b); return S_OK;
            case CPivotra::dispidGetC: result = COleVariant(!m_refuse); return S_OK;
            case CPivotra::dispidGetE: result = COleVariant(m_error); return S_OK;
            case CPivotra::dispidGetM: result = COleVariant(false); return S_OK;
        }
        return E_FAIL;
    }

private:
    CString m_moves;
    double m_a = 0.0, m_b = 0.0;
    bool m_error = false, m_refuse = false;
};

COleControl* Make(const OrnControlSite* site) { return new CStandInHead(site); }

const COleControlClass kClasses[] = {{CPivotra::kClassId, &Make}};
}  // namespace

ORNVIK_CONTROL_MODULE(kClasses)
