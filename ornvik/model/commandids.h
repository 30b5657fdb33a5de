// The command ids of the main program: its menu, tool-bar and accelerator commands, the commands it posts
// to itself, and the measure commands the measuring code keeps as the current command (many of those are
// started by other commands, never from a menu). Grouped by the subsystem that handles them.
#pragma once
// The framework's standard command ids (files, printing, exit) serve the main program as they are.
#include "framework/gui/docids.h"

// Part-program files, the new inspection and the report header.
enum : int {
    ID_FILE_REOPEN = 2204,        // opens programFileName as it stands
    ID_FILE_OPEN_PENDING = 2467,  // opens pendingFileName
    ID_NEW_INSPECTION = 10001,    // a new inspection the program starts itself: never asks to save
    ID_RESET_PROGRAM = 1663,
    ID_RECOVER_PART = 10014,
    ID_REPORT_HEADER = 10012,
    ID_ALWAYS_DEFAULT_PATH = 2551,
    ID_PROGRAM_READY = 2786,
    ID_CLOSE_PROGRAM_READY = 2773,
    ID_STANDBY_SCREEN = 9806,
    ID_OOT_MESSAGE = 9807,
    // The printed reports (and ID_FILE_PRINT): full, concise and in the stored report order.
    ID_CONCISE_REPORT = 606,
    ID_ORDERED_REPORT = 1016,
};

// The outputs of a run.
enum : int {
    ID_EXPORT_SPC_DATA = 840,
    ID_GAUGE_STUDY_SETUP = 829,
    ID_VIEW_HISTORICAL_DB = 2626,
    ID_FILE_ARCHIVE_SETTINGS = 2546,
};

// The application and the main window: exit, views, bars, logs and the system settings.
enum : int {
    ID_VIEW_BOTH = 230,
    ID_VIEW_RESULTS_ONLY = 40222,
    ID_TOOL_BAR_STATUS = 40239,
    ID_MOTION_RIBBON = 146,
    ID_VIEW_LOG_FILE = 2809,
    ID_SELECT_LOGGING_METHOD = 2810,
    ID_CMD_INTERCEPT = 2530,
    ID_SYSTEM_OPTIONS = 10179,
    ID_REPORT_CONFIGURATION = 838,
    ID_KEYBOARD_IPS = 2471,
    ID_SOUND_MANAGER = 2527,
    ID_TRIANGLE_SOLUTIONS = 2506,
    ID_CAD_TOOLS = 3571,
    ID_UNDO = 10121,
};

// Graphics.
enum : int {
    ID_RENDER_WIREFRAME = 40003,
    ID_RENDER_SOLID = 40004,
    ID_RENDER_TRANSPARENT = 40005,
    ID_VIEW_ZOOM = 10139,
    ID_VIEW_ORIENTATION = 10125,
    ID_GRAPHIC_LAYERS = 857,
    ID_PCS_LAYERS = 40278,
    ID_GRAPHIC_CONTROLS = 2719,
    ID_PRINT_GRAPHICS = 5310,
};

// Coordinate systems and tolerances.
enum : int {
    ID_PCS_VIEWER = 2482,
    ID_PCS_COMPONENT_BUILDER = 2510,
    ID_CAD_ALIGN_LEVEL = 2567,
    ID_CAD_ALIGN_ROTATE = 2569,
    ID_CAD_ALIGN_ORIGIN = 2571,
    ID_TOLERANCE = 10081,
    // The tolerance format: the dialog and the four formats.
    ID_TOLERANCE_FORMAT = 10083,
    ID_RUNOUT_CYL_PLANE = 2630,
    ID_OOT_NOTIFICATION = 40190,
    ID_FORMAT_BILATERAL = 10084,
    ID_FORMAT_RFS = 10085,
    ID_FORMAT_MMC = 10086,
    ID_FORMAT_LMC = 10087,
};

// The machine: motors, homing, motion modes, brakes, the controller's dialogs, points at the position,
// the stop of a run and the stage moves of a run.
enum : int {
    ID_TOGGLE_MOTORS = 5765,
    ID_HOME_MACHINE = 5591,
    ID_SINGLE_STEP = 903,
    ID_TOGGLE_MOTOR_SPEED = 5820,
    ID_BRAKE_X = 854,
    ID_BRAKE_Y = 855,
    ID_BRAKE_Z = 856,
    ID_BRAKES_ENGAGE = 909,
    ID_BRAKES_RELEASE = 910,
    ID_INTERFACE_CONFIGURATION = 40023,
    ID_ABOUT_INTERFACE = 40236,
    ID_RECORD_POINT = 689,
    ID_STOP_AUTORUN = 10188,
    ID_ZERO_SCANNER = 547,
    // The line-laser scanner and the scan methods.
    ID_COLLECT_SCAN_LINE = 538,
    ID_SET_EXPOSURE = 546,
    ID_START_STEPPED_SCAN = 549,
    ID_LASER_CONFIG = 550,
    ID_SELECT_SCAN_METHOD = 567,
    ID_PERFORM_SELECTED_SCAN = 568,
    ID_SP600_SCAN = 824,
    ID_LASER_SCANNING = 556,
    ID_ORNTRACER = 710,
    ID_CONTOUR_AUTO_SCAN = 525,
    ID_MOVE_TO_STAGE = 2778,
    ID_HOME_SYSTEM = 181,
    ID_SYSTEM_ADMINISTRATION = 40039,
    // Starts the simulated machine again after it ended.
    ID_START_SIMULATOR = 5790,
};

// The automatic run: File/Run, pause and continue, auto-cycle, the tracker's file controls and the
// commands the run posts.
enum : int {
    ID_FILE_RUN = 10013,
    ID_PAUSE_CONTINUE = 798,
    ID_TOGGLE_AUTOCYCLE = 40186,
    ID_TRACKER_FILES = 620,
    ID_TEST_MOTION_MAP = 2478,
    ID_REALTIME_STATISTICS = 1660,
    ID_REDRAW_GRAPHICS = 40272,
};

// The windows that lead the machine to a target (the robot stage and the step its arrival records), the
// DCC settings and the read-out.
enum : int {
    ID_ROBOT_STAGE_START = 221,
    ID_ROBOT_STAGE_END = 222,
    ID_ROBOT_STAGE = 40187,
    ID_ROBOT_STAGE_BEGIN_STEP = 1647,
    ID_DCC_OPTIONS = 186,
    ID_VIEW_DRO = 10141,
    ID_TARGET_HOMING = 40051,
};

// The production cell: the commands the digital I/O poller posts, the program-ready messages no part
// posts, and its options.
enum : int {
    ID_DIO_STOP_SET = 2767,
    ID_DIO_NO_FIXTURE = 2768,
    ID_DIO_FIXTURE_LOST = 2770,
    ID_DIO_NOT_AT_STAGE = 2779,
    ID_DIO_LOAD_INDEXED = 4,
    ID_DIO_FIXTURE_REMOVED = 2776,
    ID_DIO_READY_MESSAGE = 2775,
    ID_DIO_PAUSED = 2784,
    ID_DIGITAL_OPTIONS = 2735,
    ID_PMD_CONTROL_PANEL = 2764,
};

// The taught points and the hits not yet given to a feature ("MMap Viewer").
enum : int { ID_VIEW_MOTION_MAP = 589 };

// Styli: the stylus manager, qualification on the reference sphere, re-qualification, the recovery of
// the reference sphere and the stylus-rack set-up.
enum : int {
    ID_STYLUS_MANAGER = 10028,
    ID_VIEW_STYLUS_DATABASE = 2532,
    ID_QUALIFY_BALL = 10015,
    ID_QUALIFY_BALL_AUTO = 10016,  // the automatic calibration's hits
    ID_QUALIFY_BALL_PAGE = 10017,
    ID_QUALIFY_BALL_MULTI = 10018,
    ID_QUALIFY_CYLINDER = 10019,
    ID_QUALIFY_CYLINDER_2 = 10020,
    ID_QUALIFY_CYLINDER_PAGE = 10021,
    ID_QUALIFY_CYLINDER_MULTI = 10022,
    ID_QUALIFY_TAPER = 10023,
    ID_QUALIFY_TAPER_2 = 10024,
    ID_QUALIFY_TAPER_3 = 10025,
    ID_QUALIFY_TAPER_MULTI = 10026,
    ID_QUALIFY_VIDEO = 145,        // video cross hair
    ID_QUALIFY_GAUSS_1 = 320,
    ID_QUALIFY_GAUSS_2 = 321,
    ID_DIGITIZE_REF_SPHERE = 543,  // laser scanner
    ID_AUTO_CALIBRATE_START = 577,
    ID_REQUALIFY = 40192,          // the menu command; it measures with ID_MEASURE_REQUALIFY
    ID_MEASURE_REQUALIFY = 278,
    ID_REQUAL_POS_ZONE = 764,
    ID_REQUAL_DIA_ZONE = 765,
    ID_RECOVER_REF_SPHERE = 1483,  // the menu command and the measure command alike
    ID_RACK_PLANE = 170,
    ID_RACK_LINE = 171,
    ID_RACK_POINT = 172,
    ID_RACK_FRAME = 174,
    ID_RACK_NEXT = 177,
    // Creating-command ids of the stylus steps of a program.
    ID_STYLI_CLEARED = 1120,
    ID_STYLUS_CHANGE = 1121,
    ID_STYLI_RESET = 1410,
};

// Measure commands: the shapes, points with a probing direction, the end of a feature, and the features
// the main window measures itself.
enum : int {
    ID_MEASURE_POINT = 10050,
    ID_MEASURE_LINE = 10052,
    ID_MEASURE_LINE_MULTI = 10053,
    ID_MEASURE_CIRCLE = 10054,
    ID_MEASURE_CIRCLE_MULTI = 10055,
    ID_MEASURE_PLANE = 10056,
    ID_MEASURE_PLANE_MULTI = 10057,
    ID_MEASURE_SPHERE = 10058,
    ID_MEASURE_SPHERE_MULTI = 10059,
    ID_MEASURE_CYLINDER = 10060,
    ID_MEASURE_CYLINDER_MULTI = 10061,
    ID_MEASURE_CONE = 10062,
    ID_MEASURE_CONE_MULTI = 10063,
    ID_MEASURE_IR_POINT = 211,
    ID_MEASURE_OR_POINT = 212,
    ID_DIGITIZE_POINTS = 149,
    ID_AUTO_FEATURE = 166,  // auto-close: the hits close the recognised feature
    ID_POINT_MINUS_Y = 40009,
    ID_POINT_MINUS_Z = 40011,
    ID_POINT_IR = 40012,
    ID_POINT_MINUS_X = 40013,
    ID_POINT_3D = 40014,
    ID_POINT_PLUS_X = 40015,
    ID_POINT_OR = 40016,
    ID_POINT_PLUS_Z = 40017,
    ID_POINT_PLUS_Y = 40018,
    ID_POINT_AUTO_DIRECTION = 280,
    ID_TARGET_ENTRY = 239,
    ID_END_FEATURE = 40021,
    ID_REMOVE_LAST_HIT = 10189,
    ID_REMOVE_LAST_IP = 40045,
    ID_TEST = 10181,  // simulated hits of the current command
    ID_AUTO_DIRECTION = 40230,
    ID_FOUR_POINT_INTERSECT = 342,
    ID_SLOT_WEB = 436,
    ID_OVAL_SLOT = 441,
    ID_BALL_BAR = 40337,
    ID_ONE_STEP_PCS = 40344,
    ID_INSPECT_CAD = 2605,
    ID_FLEXIBLE_HARD_GAGE = 2590,
    ID_EXCLUSION_ZONE_POINTS = 2823,
};

// The measuring tools beside the ball bar: the stylus size from ring-gauge circles, an intermediate point
// at the current position, and the dialogs of the bolt-hole pattern, offline motion and stylus details.
enum : int {
    ID_STYLUS_SIZE_UPDATE = 2727,
    ID_BOLT_HOLE_PATTERN = 2788,
    ID_IP_AT_CURRENT_POSITION = 2791,
    ID_OFFLINE_MOTION_BUILDER = 2792,
    ID_STYLUS_EDIT_CONTROL = 2813,
};

// The quick coordinate system: its measured plane and points, and the steps posted after each.
enum : int {
    ID_QUICK_PCS_PLANE = 505,
    ID_QUICK_PCS_AFTER_PLANE = 506,
    ID_QUICK_PCS_POINT1 = 508,
    ID_QUICK_PCS_POINT2 = 509,  // also the step after point 1
    ID_QUICK_PCS_AFTER_POINT2 = 510,
    ID_QUICK_PCS_POINT3 = 511,
    ID_QUICK_PCS_AFTER_POINT3 = 512,
};

// Automatic features.
enum : int {
    ID_CIRCLE_GENERATOR = 176,
    ID_THREAD_LOCATION = 187,
    ID_LINE_GENERATOR = 333,
    ID_CYLINDER_GENERATOR = 940,
    ID_POINT_GENERATOR = 2793,
    ID_PLANE_GENERATOR = 2816,
};

// Vector points: the dialog's and the drive's measure commands.
enum : int {
    ID_VECTOR_POINT = 40227,
    ID_VECTOR_POINT_DCC_HIT = 238,  // one hit along the established direction, under DCC
    ID_VECTOR_IJK_SCAN = 264,       // the hits whose plane gives the direction
    ID_VECTOR_POINT_ENTERED = 265,  // one hit along the entered direction
    ID_VECTOR_POINT_TARGETED_DCC = 286,
    ID_VECTOR_POINT_MANUAL_HIT = 287,
    ID_VECTOR_DRIVE_TARGET = 288,
    ID_VECTOR_DRIVE_APPROACH = 289,
    ID_VECTOR_DRIVE_NORMAL = 291,
    ID_VECTOR_POINT_NOMINAL = 292,
    ID_VECTOR_POINT_TARGETED = 297,
    ID_VECTOR_POINT_SEARCH = 299,
};

// Scans: their measure commands and the origin codes of scan features.
enum : int {
    ID_SCAN_FROM_3_OCLOCK = 110,
    ID_DATA_CLOUD_SCAN = 111,
    ID_RADIAL_CONTOUR_CAPTURE = 115,
    ID_SCAN_CAPTURE_POINTS = 116,  // the hits stay for the scan dialog
    ID_PROBE_SCAN = 521,
    ID_SCAN_CORNERS = 526,
    ID_TOUCH_SCAN = 529,
    ID_CONTOUR_SCAN = 566,      // the 4-point boundary scan dialog
    ID_SINGLE_LINE_SCAN = 576,  // the 2-point linear scan dialog
    ID_LINE_SCAN_FEATURE = 571,
    ID_LINE_SCAN = 574,
    ID_RADIUS_SCAN = 578,  // teach auto-radius scan
    ID_RADIAL_SCAN = 585,
    ID_SURFACE_TRACER = 711,
    ID_SURFACE_TRACING_2D = 825,
    ID_CAPTURE_LINE_END = 826,
    ID_CAPTURE_LINE_START = 827,
    ID_RADIAL_CONTOUR_SCAN = 59215,
    ID_PROBE_LOWER_Z = 59220,
};

// The feature commands of the main window that probe nothing.
enum : int {
    ID_IMPORT_ASCII = 10002,
    ID_DELETE_RECORDS_AFTER = 846,
    ID_EDIT_TOLERANCE = 40001,
    ID_FEATURE_PROFILER = 452,
};

// The machine-compensation tool of the compensation mode in force (on no menu).
enum : int {
    ID_COMPENSATION_TOOL = 10184,
};

// The report and save choices recorded as program steps, and the synchronisation modes of the table control.
enum : int {
    ID_REPORT_CONTROL_CENTER = 152,
    ID_CONCISE_REPORT_STEP = 642,
    ID_ORDERED_REPORT_STEP = 2722,
    ID_AUTO_SAVE_STEP = 135,
    ID_PROMPT_SAVE_STEP = 1422,
    ID_SYNC_MODE_MASTER = 40280,
    ID_SYNC_MODE_SLAVE = 40281,
    // The offsets that the report adds to a step's values.
    ID_APPLY_REPORT_OFFSET = 40040,
};

// The stylus sheets ("Probes / Sensor Manager") besides the stylus manager, the entry of one stylus by
// its diameter and the stylus database manager.
enum : int {
    ID_STYLUS_BAY_STATUS = 182,
    ID_STYLUS_SCR200_SETUP = 183,
    ID_STYLUS_MCR20_SETUP = 283,
    ID_STYLUS_SCR200_HEAD_SETUP = 234,
    ID_STYLUS_MCR20_HEAD_SETUP = 284,
    ID_STYLUS_HEAD_CONTROLS = 227,
    ID_STYLUS_ENTER_DIAMETER = 1355,
    ID_STYLUS_DB_MANAGER = 305,
};
