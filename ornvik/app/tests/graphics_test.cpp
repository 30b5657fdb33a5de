// The graphics window in the main window, as the operator uses it under a real display: the render
// modes from the View menu change the frame and are remembered, and a feature deleted from the Modify menu
// leaves it. The frames are kept in the build folder.
#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLWidget>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include "apptest.h"
#include "framework/gui/colordialog.h"
#include "framework/gui/filedialog.h"
#include "framework/gui/modal.h"
#include "framework/gui/propertysheet.h"
#include "ornvik/app/mydefaultsheet.h"
#include "ornvik/app/systemoptionpages.h"
#include "ornvik/model/enttp.h"
#include "ornvik/model/mainobject.h"
#include "ornvik/model/systemstate.h"
#include "ornvik/program/programedit.h"
#include "operator.h"
#include "platform/iges/tests/igestestfiles.h"

namespace {
QAction* FindMenuAction(QWidget* window, const QString& text) {
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == text && !action->menu()) return action;
    return nullptr;
}

// Pixels of the frame that are not the black background.
int LitPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() + c.green() + c.blue() >= 12) ++lit;
        }
    return lit;
}
}  // namespace

class GraphicsDisplayTest : public AppTest {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        AppTest::SetUp();
    }

    QImage KeepFrame(const char* name) {
        AfxPumpUntilIdle();
        QImage frame = m_frame->m_GraphicWin.GrabFrame();
        const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/" + name;
        EXPECT_TRUE(frame.save(path)) << path.toStdString();
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        return frame;
    }

    // A measured sphere at the end of the program, centred on the Z axis; null without a program.
    ent_tp* AddMeasuredSphere(double radius, double z) {
        MainObject* program = m_frame->Document().GetProgramObject(1);
        if (!program) return nullptr;
        auto* sphere = new ent_tp;
        sphere->kind = kKindSphere;
        sphere->method = 'M';
        sphere->SetUniqueId(int(++uniqueIdCounter));
        sphere->block.sphere.radius = radius;
        sphere->block.sphere.centre[2] = z;
        program->steps->AddTail(sphere);
        return sphere;
    }

    // The frame at a fixed size on top of the others; false where the display gives no OpenGL context.
    bool ShowOnTop() {
        m_frame->MoveWindow(0, 0, 1100, 700);
        m_frame->GetSafeHwnd()->raise();
        AfxPumpUntilIdle();
        return m_frame->m_GraphicWin.HasContext();
    }

    // File > Import > IGES of a test file with the dialog answered, then Solid and Zoom All.
    void ImportSolidAndFit(const char* file) {
        const std::string path = IgesTestFile(file);
        ASSERT_FALSE(path.empty());
        {
            CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
                if (auto* dialog = dynamic_cast<CFileDialog*>(request.window)) {
                    dialog->SetSelectedPaths({CString(path)});
                    return IDOK;
                }
                ADD_FAILURE() << request.text;
                return request.defaultResult;
            });
            m_frame->SendMessage(WM_COMMAND, CCadPart::ID_IMPORT_IGES);
        }
        ASSERT_NE(m_frame->Cad().m_pCadModel, nullptr);
        QAction* solid = FindMenuAction(m_frame->GetSafeHwnd(), "Solid");
        ASSERT_NE(solid, nullptr);
        solid->trigger();
        m_frame->ZoomFit();
    }

    // The System Options sheet on one of its pages; act works on the page, the sheet closes with OK. Colour
    // dialogs are answered with colour.
    template <class Page>
    void OnOptionsPage(const std::function<void(Page&)>& act, COLORREF colour = 0) {
        CModalResponderScope scope([&](CModalRequest& request) -> INT_PTR {
            if (auto* dlg = dynamic_cast<CColorDialog*>(request.window)) {
                dlg->SetCurrentColor(colour);
                return IDOK;
            }
            auto* sheet = dynamic_cast<MyDefaultSheet*>(request.window);
            if (!sheet) {
                ADD_FAILURE() << request.text;
                return request.defaultResult;
            }
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                if (dynamic_cast<Page*>(sheet->GetPage(i))) sheet->SetActivePage(i);
            auto* page = dynamic_cast<Page*>(sheet->GetActivePage());
            EXPECT_NE(page, nullptr);
            if (page) act(*page);
            PressButton(sheet, IDOK);
            return IDOK;
        });
        m_frame->OnSystemOptions();
        AfxPumpUntilIdle();
    }

    // The graphics area as the display shows it, not as the frame buffer holds it.
    QImage KeepScreen(const char* name) {
        AfxPumpUntilIdle();
        const QOpenGLWidget* view = m_frame->m_GraphicWin.GetView();
        const QPoint corner = view->mapToGlobal(QPoint(0, 0));
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, corner.x(), corner.y(), view->width(), view->height())
                                .toImage();
        const QString path = QString(ORNVIK_ARTEFACT_DIR) + "/" + name;
        EXPECT_TRUE(shot.save(path)) << path.toStdString();
        return shot;
    }
};

TEST_F(GraphicsDisplayTest, TheRenderModesOfTheViewMenuChangeTheFrameAndAreRemembered) {
    ASSERT_NE(Start(), nullptr);
    m_frame->MoveWindow(0, 0, 1100, 700);
    AfxPumpUntilIdle();
    if (!m_frame->m_GraphicWin.HasContext()) GTEST_SKIP() << "no OpenGL context on this display";
    QWidget* window = m_frame->GetSafeHwnd();

    ASSERT_NE(AddMeasuredSphere(2.0, 0.0), nullptr);
    m_frame->m_GraphicWin.m_bShowAxis = false;
    m_frame->BuildFeatureLists(0);
    m_frame->ZoomFit();

    QAction* solid = FindMenuAction(window, "Solid");
    QAction* wireframe = FindMenuAction(window, "Wireframe");
    QAction* transparent = FindMenuAction(window, "Transparent");
    ASSERT_TRUE(solid && wireframe && transparent);

    solid->trigger();
    const int solidLit = LitPixels(KeepFrame("graphics-solid.png"));
    EXPECT_EQ(ProfileText("Graphic Settings", "Which View Mode"), "1");
    wireframe->trigger();
    const int wireLit = LitPixels(KeepFrame("graphics-wireframe.png"));
    EXPECT_EQ(ProfileText("Graphic Settings", "Which View Mode"), "0");
    transparent->trigger();
    m_frame->m_GraphicWin.OnRefresh();
    const int transparentLit = LitPixels(KeepFrame("graphics-transparent.png"));
    EXPECT_EQ(ProfileText("Graphic Settings", "Which View Mode"), "2");

    // The sphere fills about 1 / 1.1 of the shorter side of the window in the solid frame.
    const QOpenGLWidget* view = m_frame->m_GraphicWin.GetView();
    const double side = std::min(view->width(), view->height()) / 1.1;
    EXPECT_NEAR(solidLit, 3.14159265 * side * side / 4.0, 0.08 * side * side);
    EXPECT_LT(wireLit, solidLit * 3 / 4);
    EXPECT_GT(transparentLit, solidLit * 9 / 10);
}

// File > Import > IGES with the file dialog answered, then Solid; the axes show before the import, the
// model after it, and a feature added later joins them on the screen.
TEST_F(GraphicsDisplayTest, TheImportedModelAndAnAddedFeatureReachTheScreen) {
    ASSERT_NE(Start(), nullptr);
    if (!ShowOnTop()) GTEST_SKIP() << "no OpenGL context on this display";
    const QOpenGLWidget* view = m_frame->m_GraphicWin.GetView();
    const double side = std::min(view->width(), view->height()) / 1.1;

    m_frame->m_GraphicWin.OnRefresh();
    EXPECT_GT(LitPixels(KeepScreen("screen-axes.png")), 0) << "the axis triad";

    ASSERT_NO_FATAL_FAILURE(ImportSolidAndFit("box.igs"));
    // The box is 10 x 20 mm seen from above, its longer side fitted to the view.
    const QImage model = KeepScreen("screen-model.png");
    EXPECT_GT(LitPixels(model), side * side / 4);

    const ent_tp* sphere = AddMeasuredSphere(0.1, 2.0);
    ASSERT_NE(sphere, nullptr);
    m_frame->DrawFeature(sphere->GetUniqueId());
    const QImage withFeature = KeepScreen("screen-feature.png");
    ASSERT_EQ(withFeature.size(), model.size());
    int changed = 0;
    for (int y = 0; y < model.height(); ++y)
        for (int x = 0; x < model.width(); ++x) changed += model.pixel(x, y) != withFeature.pixel(x, y);
    EXPECT_GT(changed, 20) << "the sphere of the added feature";
}

// A model a few thousandths of an inch across fills the view as a large one does.
TEST_F(GraphicsDisplayTest, ATinyImportedModelIsFittedToTheView) {
    ASSERT_NE(Start(), nullptr);
    if (!ShowOnTop()) GTEST_SKIP() << "no OpenGL context on this display";
    const QOpenGLWidget* view = m_frame->m_GraphicWin.GetView();
    const double side = std::min(view->width(), view->height()) / 1.1;

    ASSERT_NO_FATAL_FAILURE(ImportSolidAndFit("bearing.iges"));
    EXPECT_GT(LitPixels(KeepScreen("screen-bearing.png")), side * side / 8);
}

// In a fresh session the view frames the empty program; a feature recorded away from it is brought into view.
TEST_F(GraphicsDisplayTest, AFeatureRecordedInAFreshSessionIsDrawnAndZoomAllKeepsTheEmptyScenesTriad) {
    ASSERT_NE(Start(), nullptr);
    if (!ShowOnTop()) GTEST_SKIP() << "no OpenGL context on this display";
    m_frame->m_GraphicWin.OnRefresh();
    const QImage empty = KeepScreen("fresh-empty.png");
    EXPECT_GT(LitPixels(empty), 0) << "the axis triad";
    m_frame->ZoomFit();
    EXPECT_GT(LitPixels(KeepScreen("fresh-empty-zoomed.png")), 0) << "the axis triad after Zoom All";

    ent_tp* sphere = AddMeasuredSphere(0.75, 2.5);
    ASSERT_NE(sphere, nullptr);
    sphere->block.sphere.centre[0] = 14.0;
    sphere->block.sphere.centre[1] = 12.0;
    m_frame->DrawFeature(sphere->GetUniqueId());
    const QImage drawn = KeepScreen("fresh-feature.png");
    EXPECT_GT(LitPixels(drawn), 10 * LitPixels(empty)) << "the sphere in view";
}

TEST_F(GraphicsDisplayTest, ABackgroundColourChosenOnTheColorsPageIsTheNextFramesBackground) {
    ASSERT_NE(Start(), nullptr);
    if (!ShowOnTop()) GTEST_SKIP() << "no OpenGL context on this display";
    m_frame->m_GraphicWin.OnRefresh();
    EXPECT_EQ(KeepFrame("colors-before.png").pixelColor(0, 0), QColor(0, 0, 0));
    OnOptionsPage<CDefaultColor>([](CDefaultColor& page) { PressButton(&page, CDefaultColor::IDC_BACKGROUND); },
                                 RGB(255, 0, 0));
    EXPECT_EQ(KeepFrame("colors-red-background.png").pixelColor(0, 0), QColor(255, 0, 0));
}

// The wire-frame switch rebuilds the feature lists when it changes, and only then: a sphere changed behind
// the window's back is drawn anew after the switch, and not after a visit that changes nothing.
TEST_F(GraphicsDisplayTest, TheWireFrameSwitchRebuildsTheFeatureListsOnlyWhenItChanges) {
    ASSERT_NE(Start(), nullptr);
    if (!ShowOnTop()) GTEST_SKIP() << "no OpenGL context on this display";
    ent_tp* sphere = AddMeasuredSphere(2.0, 0.0);
    ASSERT_NE(sphere, nullptr);
    m_frame->m_GraphicWin.m_bShowAxis = false;
    m_frame->m_GraphicWin.OnRenderSolid();
    m_frame->ZoomFit();
    m_frame->m_GraphicWin.OnRefresh();
    const QImage large = KeepFrame("wire-before.png");
    ASSERT_GT(LitPixels(large), 0);

    sphere->block.sphere.radius = 1.0;
    OnOptionsPage<DefaultGrPage>([](DefaultGrPage& page) { PressButton(&page, DefaultGrPage::IDC_WIRE); });
    EXPECT_EQ(ProfileText("Graphic Settings", "wire"), "1");
    const QImage small = KeepFrame("wire-rebuilt.png");
    EXPECT_LT(LitPixels(small), LitPixels(large) * 2 / 5);

    sphere->block.sphere.radius = 2.0;
    OnOptionsPage<DefaultGrPage>([](DefaultGrPage&) {});
    EXPECT_EQ(KeepFrame("wire-unchanged.png"), small);
}

// (Un)Delete from the Modify menu takes a feature off the screen and puts it back; Delete and Renumber takes
// it off for good.
TEST_F(GraphicsDisplayTest, UnDeleteTakesAFeatureOffTheScreenAndBackAndDeleteAndRenumberForGood) {
    ASSERT_NE(Start(), nullptr);
    if (!ShowOnTop()) GTEST_SKIP() << "no OpenGL context on this display";
    ent_tp* sphere = AddMeasuredSphere(2.0, 0.0);
    ASSERT_NE(sphere, nullptr);
    sphere->featureNumber = std::int16_t(++m_frame->Document().lastFeatureNumber);
    const int number = sphere->featureNumber;
    m_frame->m_GraphicWin.m_bShowAxis = false;
    m_frame->m_GraphicWin.OnRenderSolid();
    m_frame->ZoomFit();
    m_frame->m_GraphicWin.OnRefresh();
    ASSERT_GT(LitPixels(KeepFrame("undelete-before.png")), 0);
    auto unDelete = [&] {
        CModalResponderScope answer(EnterNumber(number));
        m_frame->SendMessage(WM_COMMAND, MenuCommandByText(m_frame->GetMenu(), "(Un)&Delete #"));
    };
    unDelete();
    ASSERT_TRUE(sphere->flags.TestBits(Bitflags::Deleted));
    EXPECT_EQ(LitPixels(KeepFrame("undelete-deleted.png")), 0);
    unDelete();
    ASSERT_FALSE(sphere->flags.TestBits(Bitflags::Deleted));
    EXPECT_GT(LitPixels(KeepFrame("undelete-restored.png")), 0) << "drawn again";
    EXPECT_EQ(m_frame->Program().Edit().DeleteAndRenumber(number), 1);
    EXPECT_EQ(LitPixels(KeepFrame("undelete-removed.png")), 0);
}
