// The rows of circles (and thread locations), planes and spheres, and the row writers of the reported
// characteristics of every feature that has them, one writer per form.
#include "ornvik/model/enttp.h"
#include "ornvik/model/featuretext.h"
#include "ornvik/model/reportedcharacteristics.h"
#include "ornvik/ui/textformat.h"
#include "ornvik/model/systemstate.h"
#include "resulthost.h"
#include "resultwin.h"
#include "rowblock.h"
#include "textcells.h"

using namespace rows;

// False means the block is already committed, so the caller must return without adding rows or
// committing again. True leaves the title in cell 0, ready for AddListedRows and CommitFeatureRow.
bool ResultWin::StartShapeBlock(const ent_tp& f, bool withSize, char sizeMode, double radius) {
    ResetRowCells();
    AddFeatureHeader(f, 0);
    if (!NoOrigin(f)) return true;
    // Without an origin the coordinates mean nothing: the title line and the stored size alone.
    if (withSize) AddSizeRow(true, sizeMode, radius, nullptr, f.flags, false, false, false, f);
    // CommitFeatureRow would derive suppress from the same missing-origin flag and drop these
    // lines, hence the direct call with false.
    CommitRow(false, 0, f.flags);
    return false;
}

void ResultWin::AddCircleRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Circles)) return;
    if (!StartShapeBlock(f, true, f.block.circle.sizeMode, f.block.circle.radius)) return;
    AddListedRows(f);
    CommitFeatureRow(f);
}

void ResultWin::AddPlaneRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Planes)) return;
    if (!StartShapeBlock(f, false, 0, 0.0)) return;
    AddListedRows(f);
    CommitFeatureRow(f);
}

void ResultWin::AddListedRows(const ent_tp& f) {
    Block b(f);
    const Bitflags& units = f.flags;
    // An all-zero row stands in for characteristics that have no tolerance row. Their tolRow is
    // negative and would index before the start of the table.
    double untoleranced[kTolTableColumns] = {};
    const std::vector<ReportedCharacteristic> list =
        ReportedCharacteristics(f, ReportedOptions{systemState.tolerancingOn != 0});
    // Counting takes the whole list, including entries the loop below skips because inRows is
    // false.
    if (CCharacteristicCounts* counts = RowCounts()) counts->Count(list);
    for (const ReportedCharacteristic& c : list) {
        if (!c.inRows) continue;
        switch (c.form) {
        case CharacteristicForm::Heading: AddLabelLine(0, c.label2); break;
        case CharacteristicForm::Characteristic:
            // Exceeding the limit takes precedence over parallel. In either case a worded line
            // replaces the value row, so no value or tolerance columns are written.
            if (c.exceedsLimit)
                AddLabelLine(c.label, IDS_EXCEEDS_LIMIT);
            else if (c.parallel)
                AddLabelLine(c.label, IDS_PARALLEL);
            else
                WriteCharacteristicRow(c.rowKind, c.label, c.label2, c.value,
                                       c.tolRow >= 0 ? b.Row(c.tolRow) : untoleranced, c.angle, units, c.spcTagged,
                                       c.printTagged, c.offset, c.noToleranceColumns, f);
            break;
        case CharacteristicForm::Position:
            AddPositionRow(c.label, c.precision, c.value, b.Nominal(c.tolRow), b.Active(c.tolRow), c.positionMode,
                           units, c.spcTagged, c.printTagged, CString());
            break;
        // The tolerance comes with the characteristic itself; the table row supplies only the
        // active value.
        case CharacteristicForm::TruePosition:
            WriteTruePositionRow(c.label, c.value, c.tolerance, b.Active(c.tolRow), 1, units, c.spcTagged,
                                 c.printTagged, f);
            break;
        // No tolerance row is consulted here: nominal and active value are passed as zero.
        case CharacteristicForm::DeviationAngle:
            AddPositionRow(c.label, c.precision, c.value, 0.0, 0.0, 2, units, c.spcTagged, c.printTagged, CString());
            break;
        case CharacteristicForm::Taper: AddTaperRow(c.spcTagged, c.printTagged, f); break;
        case CharacteristicForm::Text:
            AddTextLine("@ " + LoadResString(c.label) + "= " + FixedText(c.value, ClampPrecision(c.precision)));
            break;
        case CharacteristicForm::Direction:
            NextCell();
            // NextCell leaves the cell hidden under the out-of-tolerance filter. Setting m_show
            // here lists the direction under that filter too, and CommitRow then treats it as an
            // out-of-tolerance line.
            m_show[m_currentCell] = true;
            // The title is tagged together with the cell; otherwise the tag filter would list the
            // direction without its title and AddSeparatorLine would leave out the separator.
            if (c.printTagged) m_tagged[m_currentCell] = m_tagged[0] = true;
            PadCell(12);
            // The three components share one cell. Their labels and output slots must be
            // consecutive, since both are counted up from the first.
            for (int i = 0; i < 3; ++i)
                AddPlainValue(c.label + UINT(i), b.Output(c.output + i), false, units, short(m_currentCell), true,
                              c.precision);
            break;
        }
    }
}

void ResultWin::AddSphereRows(const ent_tp& f) {
    if (!IsListedKind(f, ReportFlags::Spheres)) return;
    if (!StartShapeBlock(f, true, f.block.sphere.sizeMode, f.block.sphere.radius)) return;
    AddListedRows(f);
    CommitFeatureRow(f);
}
