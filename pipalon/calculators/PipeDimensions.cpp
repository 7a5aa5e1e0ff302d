/*
 * Holds the pipe tables as compile-time constants and answers lookups in them. The lookups build
 * on each other: a standard comes from PipeStandards or FindPipeStandard, PipeSeries lists its
 * series, PipeNominalSizes lists the sizes of one series, and FindPipe takes both texts back to a
 * single table row. That row's inner() can then go through PipeDimensionText for display. The
 * texts themselves are the keys, so a string handed out by one function has to reach the next
 * unchanged. Nothing here is modified at run time.
 */
#include "calculators/PipeDimensions.h"

#include "engine/NumberText.h"

#include <array>

namespace {

// EN 10220 (seamless and welded steel tubes), series 1 outside diameters, each with the wall
// thickness usual in plant building (the normal wall of the former DIN 2448 / DIN 2458).
constexpr PipeSize kEn10220[] = {
    {"DN 6", "übliche Wanddicke", 10.2, 1.6},     {"DN 8", "übliche Wanddicke", 13.5, 1.8},
    {"DN 10", "übliche Wanddicke", 17.2, 1.8},    {"DN 15", "übliche Wanddicke", 21.3, 2.0},
    {"DN 20", "übliche Wanddicke", 26.9, 2.3},    {"DN 25", "übliche Wanddicke", 33.7, 2.6},
    {"DN 32", "übliche Wanddicke", 42.4, 2.6},    {"DN 40", "übliche Wanddicke", 48.3, 2.6},
    {"DN 50", "übliche Wanddicke", 60.3, 2.9},    {"DN 65", "übliche Wanddicke", 76.1, 2.9},
    {"DN 80", "übliche Wanddicke", 88.9, 3.2},    {"DN 100", "übliche Wanddicke", 114.3, 3.6},
    {"DN 125", "übliche Wanddicke", 139.7, 4.0},  {"DN 150", "übliche Wanddicke", 168.3, 4.5},
    {"DN 200", "übliche Wanddicke", 219.1, 6.3},  {"DN 250", "übliche Wanddicke", 273.0, 6.3},
    {"DN 300", "übliche Wanddicke", 323.9, 7.1},  {"DN 350", "übliche Wanddicke", 355.6, 8.0},
    {"DN 400", "übliche Wanddicke", 406.4, 8.8},  {"DN 450", "übliche Wanddicke", 457.0, 10.0},
    {"DN 500", "übliche Wanddicke", 508.0, 11.0},
};

// EN 10255 (non-alloy steel tubes suitable for welding and threading), medium series M and heavy
// series H; outside diameters of both series as the standard gives them.
constexpr PipeSize kEn10255[] = {
    {"DN 6 (1/8\")", "mittel (M)", 10.2, 2.0},    {"DN 8 (1/4\")", "mittel (M)", 13.5, 2.3},
    {"DN 10 (3/8\")", "mittel (M)", 17.2, 2.3},   {"DN 15 (1/2\")", "mittel (M)", 21.3, 2.6},
    {"DN 20 (3/4\")", "mittel (M)", 26.9, 2.6},   {"DN 25 (1\")", "mittel (M)", 33.7, 3.2},
    {"DN 32 (1 1/4\")", "mittel (M)", 42.4, 3.2}, {"DN 40 (1 1/2\")", "mittel (M)", 48.3, 3.2},
    {"DN 50 (2\")", "mittel (M)", 60.3, 3.6},     {"DN 65 (2 1/2\")", "mittel (M)", 76.1, 3.6},
    {"DN 80 (3\")", "mittel (M)", 88.9, 4.0},     {"DN 100 (4\")", "mittel (M)", 114.3, 4.5},
    {"DN 125 (5\")", "mittel (M)", 139.7, 5.0},   {"DN 150 (6\")", "mittel (M)", 165.1, 5.0},
    {"DN 6 (1/8\")", "schwer (H)", 10.2, 2.6},    {"DN 8 (1/4\")", "schwer (H)", 13.5, 2.9},
    {"DN 10 (3/8\")", "schwer (H)", 17.2, 2.9},   {"DN 15 (1/2\")", "schwer (H)", 21.3, 3.2},
    {"DN 20 (3/4\")", "schwer (H)", 26.9, 3.2},   {"DN 25 (1\")", "schwer (H)", 33.7, 4.0},
    {"DN 32 (1 1/4\")", "schwer (H)", 42.4, 4.0}, {"DN 40 (1 1/2\")", "schwer (H)", 48.3, 4.0},
    {"DN 50 (2\")", "schwer (H)", 60.3, 4.5},     {"DN 65 (2 1/2\")", "schwer (H)", 76.1, 4.5},
    {"DN 80 (3\")", "schwer (H)", 88.9, 5.0},     {"DN 100 (4\")", "schwer (H)", 114.3, 5.4},
    {"DN 125 (5\")", "schwer (H)", 139.7, 5.4},   {"DN 150 (6\")", "schwer (H)", 165.1, 5.4},
};

// EN ISO 1127 (stainless steel tubes), outside diameters of its series 1 with the wall
// thicknesses of its table that the trade keeps in stock.
constexpr PipeSize kEnIso1127[] = {
    {"DN 10 (17,2)", "1,6 mm", 17.2, 1.6},    {"DN 15 (21,3)", "1,6 mm", 21.3, 1.6},
    {"DN 20 (26,9)", "1,6 mm", 26.9, 1.6},    {"DN 25 (33,7)", "1,6 mm", 33.7, 1.6},
    {"DN 32 (42,4)", "1,6 mm", 42.4, 1.6},    {"DN 40 (48,3)", "1,6 mm", 48.3, 1.6},
    {"DN 50 (60,3)", "1,6 mm", 60.3, 1.6},    {"DN 10 (17,2)", "2,0 mm", 17.2, 2.0},
    {"DN 15 (21,3)", "2,0 mm", 21.3, 2.0},    {"DN 20 (26,9)", "2,0 mm", 26.9, 2.0},
    {"DN 25 (33,7)", "2,0 mm", 33.7, 2.0},    {"DN 32 (42,4)", "2,0 mm", 42.4, 2.0},
    {"DN 40 (48,3)", "2,0 mm", 48.3, 2.0},    {"DN 50 (60,3)", "2,0 mm", 60.3, 2.0},
    {"DN 65 (76,1)", "2,0 mm", 76.1, 2.0},    {"DN 80 (88,9)", "2,0 mm", 88.9, 2.0},
    {"DN 100 (114,3)", "2,0 mm", 114.3, 2.0}, {"DN 125 (139,7)", "2,0 mm", 139.7, 2.0},
    {"DN 150 (168,3)", "2,0 mm", 168.3, 2.0}, {"DN 200 (219,1)", "2,0 mm", 219.1, 2.0},
    {"DN 250 (273,0)", "2,0 mm", 273.0, 2.0}, {"DN 300 (323,9)", "2,0 mm", 323.9, 2.0},
    {"DN 15 (21,3)", "2,6 mm", 21.3, 2.6},    {"DN 20 (26,9)", "2,6 mm", 26.9, 2.6},
    {"DN 25 (33,7)", "2,6 mm", 33.7, 2.6},    {"DN 32 (42,4)", "2,6 mm", 42.4, 2.6},
    {"DN 40 (48,3)", "2,6 mm", 48.3, 2.6},    {"DN 50 (60,3)", "2,6 mm", 60.3, 2.6},
    {"DN 65 (76,1)", "2,6 mm", 76.1, 2.6},    {"DN 80 (88,9)", "2,6 mm", 88.9, 2.6},
    {"DN 100 (114,3)", "2,6 mm", 114.3, 2.6}, {"DN 125 (139,7)", "2,6 mm", 139.7, 2.6},
    {"DN 150 (168,3)", "2,6 mm", 168.3, 2.6}, {"DN 200 (219,1)", "2,6 mm", 219.1, 2.6},
    {"DN 250 (273,0)", "2,6 mm", 273.0, 2.6}, {"DN 300 (323,9)", "2,6 mm", 323.9, 2.6},
    {"DN 15 (21,3)", "3,2 mm", 21.3, 3.2},    {"DN 20 (26,9)", "3,2 mm", 26.9, 3.2},
    {"DN 25 (33,7)", "3,2 mm", 33.7, 3.2},    {"DN 32 (42,4)", "3,2 mm", 42.4, 3.2},
    {"DN 40 (48,3)", "3,2 mm", 48.3, 3.2},    {"DN 50 (60,3)", "3,2 mm", 60.3, 3.2},
    {"DN 65 (76,1)", "3,2 mm", 76.1, 3.2},    {"DN 80 (88,9)", "3,2 mm", 88.9, 3.2},
    {"DN 100 (114,3)", "3,2 mm", 114.3, 3.2}, {"DN 125 (139,7)", "3,2 mm", 139.7, 3.2},
    {"DN 150 (168,3)", "3,2 mm", 168.3, 3.2}, {"DN 200 (219,1)", "3,2 mm", 219.1, 3.2},
    {"DN 250 (273,0)", "3,2 mm", 273.0, 3.2}, {"DN 300 (323,9)", "3,2 mm", 323.9, 3.2},
};

// EN 1057 (seamless round copper tubes for water and gas), the dimensions of its table of
// preferred sizes; the nominal size is outside diameter x wall thickness.
constexpr PipeSize kEn1057[] = {
    {"6 x 1", "Kupferrohr", 6, 1},       {"8 x 1", "Kupferrohr", 8, 1},
    {"10 x 1", "Kupferrohr", 10, 1},     {"12 x 1", "Kupferrohr", 12, 1},
    {"15 x 1", "Kupferrohr", 15, 1},     {"18 x 1", "Kupferrohr", 18, 1},
    {"22 x 1", "Kupferrohr", 22, 1},     {"22 x 1,5", "Kupferrohr", 22, 1.5},
    {"28 x 1", "Kupferrohr", 28, 1},     {"28 x 1,5", "Kupferrohr", 28, 1.5},
    {"35 x 1,2", "Kupferrohr", 35, 1.2}, {"35 x 1,5", "Kupferrohr", 35, 1.5},
    {"42 x 1,2", "Kupferrohr", 42, 1.2}, {"42 x 1,5", "Kupferrohr", 42, 1.5},
    {"54 x 1,5", "Kupferrohr", 54, 1.5}, {"54 x 2", "Kupferrohr", 54, 2},
    {"64 x 2", "Kupferrohr", 64, 2},     {"76,1 x 2", "Kupferrohr", 76.1, 2},
    {"88,9 x 2", "Kupferrohr", 88.9, 2}, {"108 x 2,5", "Kupferrohr", 108, 2.5},
    {"133 x 3", "Kupferrohr", 133, 3},   {"159 x 3", "Kupferrohr", 159, 3},
};

// EN 12201-2 (polyethylene pipes for water supply), PE 100, SDR 11 (PN 16) and SDR 17 (PN 10);
// the nominal size is the outside diameter d, with the DN that d stands for in the small sizes.
constexpr PipeSize kEn12201[] = {
    {"d 20 (DN 15)", "SDR 11 (PN 16)", 20, 2.0},     {"d 25 (DN 20)", "SDR 11 (PN 16)", 25, 2.3},
    {"d 32 (DN 25)", "SDR 11 (PN 16)", 32, 2.9},     {"d 40 (DN 32)", "SDR 11 (PN 16)", 40, 3.7},
    {"d 50 (DN 40)", "SDR 11 (PN 16)", 50, 4.6},     {"d 63 (DN 50)", "SDR 11 (PN 16)", 63, 5.8},
    {"d 75 (DN 65)", "SDR 11 (PN 16)", 75, 6.8},     {"d 90 (DN 80)", "SDR 11 (PN 16)", 90, 8.2},
    {"d 110 (DN 100)", "SDR 11 (PN 16)", 110, 10.0}, {"d 125", "SDR 11 (PN 16)", 125, 11.4},
    {"d 140", "SDR 11 (PN 16)", 140, 12.7},          {"d 160", "SDR 11 (PN 16)", 160, 14.6},
    {"d 180", "SDR 11 (PN 16)", 180, 16.4},          {"d 200", "SDR 11 (PN 16)", 200, 18.2},
    {"d 225", "SDR 11 (PN 16)", 225, 20.5},          {"d 250", "SDR 11 (PN 16)", 250, 22.7},
    {"d 280", "SDR 11 (PN 16)", 280, 25.4},          {"d 315", "SDR 11 (PN 16)", 315, 28.6},
    {"d 355", "SDR 11 (PN 16)", 355, 32.2},          {"d 400", "SDR 11 (PN 16)", 400, 36.3},
    {"d 450", "SDR 11 (PN 16)", 450, 40.9},          {"d 500", "SDR 11 (PN 16)", 500, 45.4},
    {"d 560", "SDR 11 (PN 16)", 560, 50.8},          {"d 630", "SDR 11 (PN 16)", 630, 57.2},
    {"d 32 (DN 25)", "SDR 17 (PN 10)", 32, 2.0},     {"d 40 (DN 32)", "SDR 17 (PN 10)", 40, 2.4},
    {"d 50 (DN 40)", "SDR 17 (PN 10)", 50, 3.0},     {"d 63 (DN 50)", "SDR 17 (PN 10)", 63, 3.8},
    {"d 75 (DN 65)", "SDR 17 (PN 10)", 75, 4.5},     {"d 90 (DN 80)", "SDR 17 (PN 10)", 90, 5.4},
    {"d 110 (DN 100)", "SDR 17 (PN 10)", 110, 6.6},  {"d 125", "SDR 17 (PN 10)", 125, 7.4},
    {"d 140", "SDR 17 (PN 10)", 140, 8.3},           {"d 160", "SDR 17 (PN 10)", 160, 9.5},
    {"d 180", "SDR 17 (PN 10)", 180, 10.7},          {"d 200", "SDR 17 (PN 10)", 200, 11.9},
    {"d 225", "SDR 17 (PN 10)", 225, 13.4},          {"d 250", "SDR 17 (PN 10)", 250, 14.8},
    {"d 280", "SDR 17 (PN 10)", 280, 16.6},          {"d 315", "SDR 17 (PN 10)", 315, 18.7},
    {"d 355", "SDR 17 (PN 10)", 355, 21.1},          {"d 400", "SDR 17 (PN 10)", 400, 23.7},
    {"d 450", "SDR 17 (PN 10)", 450, 26.7},          {"d 500", "SDR 17 (PN 10)", 500, 29.7},
    {"d 560", "SDR 17 (PN 10)", 560, 33.2},          {"d 630", "SDR 17 (PN 10)", 630, 37.4},
};

// DIN 8077 (polypropylene pipes, dimensions), PP-R: PN 10 is SDR 11, PN 16 SDR 7,4, PN 20 SDR 6.
constexpr PipeSize kDin8077[] = {
    {"d 20", "PN 10 (SDR 11)", 20, 1.9},     {"d 25", "PN 10 (SDR 11)", 25, 2.3},
    {"d 32", "PN 10 (SDR 11)", 32, 2.9},     {"d 40", "PN 10 (SDR 11)", 40, 3.7},
    {"d 50", "PN 10 (SDR 11)", 50, 4.6},     {"d 63", "PN 10 (SDR 11)", 63, 5.8},
    {"d 75", "PN 10 (SDR 11)", 75, 6.8},     {"d 90", "PN 10 (SDR 11)", 90, 8.2},
    {"d 110", "PN 10 (SDR 11)", 110, 10.0},  {"d 125", "PN 10 (SDR 11)", 125, 11.4},
    {"d 16", "PN 16 (SDR 7,4)", 16, 2.2},    {"d 20", "PN 16 (SDR 7,4)", 20, 2.8},
    {"d 25", "PN 16 (SDR 7,4)", 25, 3.5},    {"d 32", "PN 16 (SDR 7,4)", 32, 4.4},
    {"d 40", "PN 16 (SDR 7,4)", 40, 5.5},    {"d 50", "PN 16 (SDR 7,4)", 50, 6.9},
    {"d 63", "PN 16 (SDR 7,4)", 63, 8.6},    {"d 75", "PN 16 (SDR 7,4)", 75, 10.3},
    {"d 90", "PN 16 (SDR 7,4)", 90, 12.3},   {"d 110", "PN 16 (SDR 7,4)", 110, 15.1},
    {"d 125", "PN 16 (SDR 7,4)", 125, 17.1}, {"d 16", "PN 20 (SDR 6)", 16, 2.7},
    {"d 20", "PN 20 (SDR 6)", 20, 3.4},      {"d 25", "PN 20 (SDR 6)", 25, 4.2},
    {"d 32", "PN 20 (SDR 6)", 32, 5.4},      {"d 40", "PN 20 (SDR 6)", 40, 6.7},
    {"d 50", "PN 20 (SDR 6)", 50, 8.3},      {"d 63", "PN 20 (SDR 6)", 63, 10.5},
    {"d 75", "PN 20 (SDR 6)", 75, 12.5},     {"d 90", "PN 20 (SDR 6)", 90, 15.0},
    {"d 110", "PN 20 (SDR 6)", 110, 18.3},   {"d 125", "PN 20 (SDR 6)", 125, 20.8},
};

// EN 1452-2 (PVC-U pipes for water supply), PN 10 and PN 16. Up to d 90 the design stress is
// 10 MPa (PN 10 SDR 21, PN 16 SDR 13,6), above it 12,5 MPa (PN 10 SDR 26, PN 16 SDR 17).
constexpr PipeSize kEn1452[] = {
    {"d 32", "PN 10", 32, 1.6},    {"d 40", "PN 10", 40, 1.9},    {"d 50", "PN 10", 50, 2.4},
    {"d 63", "PN 10", 63, 3.0},    {"d 75", "PN 10", 75, 3.6},    {"d 90", "PN 10", 90, 4.3},
    {"d 110", "PN 10", 110, 4.2},  {"d 125", "PN 10", 125, 4.8},  {"d 140", "PN 10", 140, 5.4},
    {"d 160", "PN 10", 160, 6.2},  {"d 200", "PN 10", 200, 7.7},  {"d 225", "PN 10", 225, 8.6},
    {"d 250", "PN 10", 250, 9.6},  {"d 315", "PN 10", 315, 12.1}, {"d 20", "PN 16", 20, 1.5},
    {"d 25", "PN 16", 25, 1.9},    {"d 32", "PN 16", 32, 2.4},    {"d 40", "PN 16", 40, 3.0},
    {"d 50", "PN 16", 50, 3.7},    {"d 63", "PN 16", 63, 4.7},    {"d 75", "PN 16", 75, 5.6},
    {"d 90", "PN 16", 90, 6.7},    {"d 110", "PN 16", 110, 6.6},  {"d 125", "PN 16", 125, 7.4},
    {"d 140", "PN 16", 140, 8.3},  {"d 160", "PN 16", 160, 9.5},  {"d 200", "PN 16", 200, 11.9},
    {"d 225", "PN 16", 225, 13.4}, {"d 250", "PN 16", 250, 14.8}, {"d 315", "PN 16", 315, 18.7},
};

// ASME B36.10M (welded and seamless wrought steel pipe), schedules 10 (only from NPS 14 on, where
// the standard has it), 40 and 80; outside diameters and walls in its SI values.
constexpr PipeSize kAsmeB3610[] = {
    {"NPS 14", "Sch 10", 355.6, 6.35},    {"NPS 16", "Sch 10", 406.4, 6.35},
    {"NPS 18", "Sch 10", 457.0, 6.35},    {"NPS 20", "Sch 10", 508.0, 6.35},
    {"NPS 24", "Sch 10", 610.0, 6.35},    {"NPS 1/8", "Sch 40", 10.3, 1.73},
    {"NPS 1/4", "Sch 40", 13.7, 2.24},    {"NPS 3/8", "Sch 40", 17.1, 2.31},
    {"NPS 1/2", "Sch 40", 21.3, 2.77},    {"NPS 3/4", "Sch 40", 26.7, 2.87},
    {"NPS 1", "Sch 40", 33.4, 3.38},      {"NPS 1 1/4", "Sch 40", 42.2, 3.56},
    {"NPS 1 1/2", "Sch 40", 48.3, 3.68},  {"NPS 2", "Sch 40", 60.3, 3.91},
    {"NPS 2 1/2", "Sch 40", 73.0, 5.16},  {"NPS 3", "Sch 40", 88.9, 5.49},
    {"NPS 3 1/2", "Sch 40", 101.6, 5.74}, {"NPS 4", "Sch 40", 114.3, 6.02},
    {"NPS 5", "Sch 40", 141.3, 6.55},     {"NPS 6", "Sch 40", 168.3, 7.11},
    {"NPS 8", "Sch 40", 219.1, 8.18},     {"NPS 10", "Sch 40", 273.0, 9.27},
    {"NPS 12", "Sch 40", 323.8, 10.31},   {"NPS 14", "Sch 40", 355.6, 11.13},
    {"NPS 16", "Sch 40", 406.4, 12.70},   {"NPS 18", "Sch 40", 457.0, 14.27},
    {"NPS 20", "Sch 40", 508.0, 15.09},   {"NPS 24", "Sch 40", 610.0, 17.48},
    {"NPS 1/8", "Sch 80", 10.3, 2.41},    {"NPS 1/4", "Sch 80", 13.7, 3.02},
    {"NPS 3/8", "Sch 80", 17.1, 3.20},    {"NPS 1/2", "Sch 80", 21.3, 3.73},
    {"NPS 3/4", "Sch 80", 26.7, 3.91},    {"NPS 1", "Sch 80", 33.4, 4.55},
    {"NPS 1 1/4", "Sch 80", 42.2, 4.85},  {"NPS 1 1/2", "Sch 80", 48.3, 5.08},
    {"NPS 2", "Sch 80", 60.3, 5.54},      {"NPS 2 1/2", "Sch 80", 73.0, 7.01},
    {"NPS 3", "Sch 80", 88.9, 7.62},      {"NPS 3 1/2", "Sch 80", 101.6, 8.08},
    {"NPS 4", "Sch 80", 114.3, 8.56},     {"NPS 5", "Sch 80", 141.3, 9.53},
    {"NPS 6", "Sch 80", 168.3, 10.97},    {"NPS 8", "Sch 80", 219.1, 12.70},
    {"NPS 10", "Sch 80", 273.0, 15.09},   {"NPS 12", "Sch 80", 323.8, 17.48},
    {"NPS 14", "Sch 80", 355.6, 19.05},   {"NPS 16", "Sch 80", 406.4, 21.44},
    {"NPS 18", "Sch 80", 457.0, 23.83},   {"NPS 20", "Sch 80", 508.0, 26.19},
    {"NPS 24", "Sch 80", 610.0, 30.96},
};

// ASME B36.19M (stainless steel pipe), schedules 10S, 40S and 80S up to NPS 12.
constexpr PipeSize kAsmeB3619[] = {
    {"NPS 1/8", "Sch 10S", 10.3, 1.24},   {"NPS 1/4", "Sch 10S", 13.7, 1.65},
    {"NPS 3/8", "Sch 10S", 17.1, 1.65},   {"NPS 1/2", "Sch 10S", 21.3, 2.11},
    {"NPS 3/4", "Sch 10S", 26.7, 2.11},   {"NPS 1", "Sch 10S", 33.4, 2.77},
    {"NPS 1 1/4", "Sch 10S", 42.2, 2.77}, {"NPS 1 1/2", "Sch 10S", 48.3, 2.77},
    {"NPS 2", "Sch 10S", 60.3, 2.77},     {"NPS 2 1/2", "Sch 10S", 73.0, 3.05},
    {"NPS 3", "Sch 10S", 88.9, 3.05},     {"NPS 3 1/2", "Sch 10S", 101.6, 3.05},
    {"NPS 4", "Sch 10S", 114.3, 3.05},    {"NPS 5", "Sch 10S", 141.3, 3.40},
    {"NPS 6", "Sch 10S", 168.3, 3.40},    {"NPS 8", "Sch 10S", 219.1, 3.76},
    {"NPS 10", "Sch 10S", 273.0, 4.19},   {"NPS 12", "Sch 10S", 323.8, 4.57},
    {"NPS 1/8", "Sch 40S", 10.3, 1.73},   {"NPS 1/4", "Sch 40S", 13.7, 2.24},
    {"NPS 3/8", "Sch 40S", 17.1, 2.31},   {"NPS 1/2", "Sch 40S", 21.3, 2.77},
    {"NPS 3/4", "Sch 40S", 26.7, 2.87},   {"NPS 1", "Sch 40S", 33.4, 3.38},
    {"NPS 1 1/4", "Sch 40S", 42.2, 3.56}, {"NPS 1 1/2", "Sch 40S", 48.3, 3.68},
    {"NPS 2", "Sch 40S", 60.3, 3.91},     {"NPS 2 1/2", "Sch 40S", 73.0, 5.16},
    {"NPS 3", "Sch 40S", 88.9, 5.49},     {"NPS 3 1/2", "Sch 40S", 101.6, 5.74},
    {"NPS 4", "Sch 40S", 114.3, 6.02},    {"NPS 5", "Sch 40S", 141.3, 6.55},
    {"NPS 6", "Sch 40S", 168.3, 7.11},    {"NPS 8", "Sch 40S", 219.1, 8.18},
    {"NPS 10", "Sch 40S", 273.0, 9.27},   {"NPS 12", "Sch 40S", 323.8, 9.53},
    {"NPS 1/8", "Sch 80S", 10.3, 2.41},   {"NPS 1/4", "Sch 80S", 13.7, 3.02},
    {"NPS 3/8", "Sch 80S", 17.1, 3.20},   {"NPS 1/2", "Sch 80S", 21.3, 3.73},
    {"NPS 3/4", "Sch 80S", 26.7, 3.91},   {"NPS 1", "Sch 80S", 33.4, 4.55},
    {"NPS 1 1/4", "Sch 80S", 42.2, 4.85}, {"NPS 1 1/2", "Sch 80S", 48.3, 5.08},
    {"NPS 2", "Sch 80S", 60.3, 5.54},     {"NPS 2 1/2", "Sch 80S", 73.0, 7.01},
    {"NPS 3", "Sch 80S", 88.9, 7.62},     {"NPS 3 1/2", "Sch 80S", 101.6, 8.08},
    {"NPS 4", "Sch 80S", 114.3, 8.56},    {"NPS 5", "Sch 80S", 141.3, 9.53},
    {"NPS 6", "Sch 80S", 168.3, 10.97},   {"NPS 8", "Sch 80S", 219.1, 12.70},
    {"NPS 10", "Sch 80S", 273.0, 12.70},  {"NPS 12", "Sch 80S", 323.8, 12.70},
};

// The order matters twice: it is the order PipeStandards hands out, and it decides which entry
// FindPipeStandard returns when several names share a beginning. Each entry holds only a view of
// its table, which works because the tables are constants that live as long as the program. The
// count must match the entries: a tenth standard does not compile until the 9 is raised, while a
// count that is too high would add an entry with null texts and no sizes.
constexpr std::array<PipeStandard, 9> kStandards = {{
    {"Stahlrohr EN 10220", "EN 10220, Reihe 1", kEn10220},
    {"Gewinderohr EN 10255", "EN 10255", kEn10255},
    {"Edelstahlrohr EN ISO 1127", "EN ISO 1127", kEnIso1127},
    {"Kupferrohr EN 1057", "EN 1057", kEn1057},
    {"PE 100 EN 12201", "EN 12201-2", kEn12201},
    {"PP-R DIN 8077", "DIN 8077", kDin8077},
    {"PVC-U EN 1452", "EN 1452-2", kEn1452},
    {"Stahlrohr ASME B36.10M", "ASME B36.10M", kAsmeB3610},
    {"Edelstahlrohr ASME B36.19M", "ASME B36.19M", kAsmeB3619},
}};

// Walks through all rows of all standards and stops at the first implausible one. Being constexpr,
// it can run inside the static_assert below, which requires the tables and PipeSize::inner() to
// stay constexpr as well. A new table is covered as soon as it is entered in kStandards; one that
// is merely defined above is not looked at.
constexpr bool allPipesHaveABore()
{
    // Both conditions are needed. A zero or negative wall would leave a bore at least as wide as
    // the outside diameter, so the bore test alone would accept it. The bore test catches swapped
    // columns: 2.9 and 60.3 in the wrong order give 2.9 - 120.6 = -117.7. The right order gives
    // 60.3 - 5.8 = 54.5.
    for (const PipeStandard &standard : kStandards)
        for (const PipeSize &pipe : standard.sizes)
            if (!(pipe.wall > 0 && pipe.inner() > 0))
                return false;
    return true;
}
// A row that breaks the rule stops the build, so code that takes a pipe from these tables can rely
// on a positive wall and inner diameter without testing them again. The check covers plausibility
// only; whether a value agrees with its standard has to be compared by hand when a table is
// edited.
static_assert(allPipesHaveABore(), "every pipe of the tables has a wall and a bore");

} // namespace

// Returns a view of the constant array, not a copy. The entries stay in place for the whole run,
// so callers may keep pointers or references to a standard, and its position in the span stays the
// same between calls. FindPipeStandard returns pointers to these same entries.
std::span<const PipeStandard> PipeStandards()
{
    return kStandards;
}

// Collects the series names in the order in which they first appear, so rearranging the rows of a
// table also rearranges this list. For EN ISO 1127 the result is "1,6 mm", "2,0 mm", "2,6 mm",
// "3,2 mm", although the table has many rows for each of them. A standard without rows would give
// an empty list.
QStringList PipeSeries(const PipeStandard &standard)
{
    QStringList series;
    for (const PipeSize &pipe : standard.sizes) {
        // The table texts are UTF-8 and some contain umlauts, as in "übliche Wanddicke". All
        // lookups here decode them the same way, which is what lets a name from this list match
        // again in PipeNominalSizes and FindPipe.
        const QString name = QString::fromUtf8(pipe.series);
        // Searches the whole list and not just the last name, so a series would still appear once
        // if its rows were not next to each other. The search is linear, which costs little
        // because no table has more than four series.
        if (!series.contains(name))
            series << name;
    }
    return series;
}

// Filters the rows by the exact series text, as PipeSeries returns it; an unknown series gives an
// empty list. The sizes differ between the series of one standard: in EN ISO 1127, "DN 10 (17,2)"
// exists with 1,6 mm and 2,0 mm walls but not with 2,6 mm. A list made for one series therefore
// has to be built again when the series changes.
QStringList PipeNominalSizes(const PipeStandard &standard, const QString &series)
{
    QStringList sizes;
    for (const PipeSize &pipe : standard.sizes) {
        // Unlike PipeSeries, this does not remove duplicates. It relies on a nominal size
        // occurring only once within a series, which holds for the present tables and should be
        // kept when rows are added, because FindPipe would reach only the first of two equal rows.
        if (QString::fromUtf8(pipe.series) == series)
            sizes << QString::fromUtf8(pipe.nominal);
    }
    return sizes;
}

// Needs both texts, since neither identifies a row alone. In DIN 8077, "d 32" occurs with walls of
// 2.9, 4.4 and 5.4 mm, which gives inner diameters of 26.2, 23.2 and 21.2 mm depending on the
// pressure class. The comparison is exact, including case, blanks, decimal commas and inch marks.
const PipeSize *FindPipe(const PipeStandard &standard, const QString &series, const QString &nominal)
{
    // The loop variable has to remain a reference: the address returned below is then that of the
    // table row itself and stays valid as long as the table does. With a copy, the pointer would
    // dangle on return.
    for (const PipeSize &pipe : standard.sizes) {
        if (QString::fromUtf8(pipe.series) == series && QString::fromUtf8(pipe.nominal) == nominal)
            return &pipe;
    }
    // Reached also with texts that are valid separately but do not belong together, such as "2,6
    // mm" with "DN 10 (17,2)" in EN ISO 1127. Callers have to test for null before using the
    // dimensions.
    return nullptr;
}

// Compares only the beginning of the displayed name, with case, so a full name works as well as a
// shortened one. The source text is not searched: "EN 1057" finds nothing, because that entry's
// name begins with "Kupferrohr".
const PipeStandard *FindPipeStandard(const QString &name)
{
    // The first match in list order wins. "Stahlrohr" alone gives EN 10220, since it stands before
    // ASME B36.10M; reaching the latter takes at least "Stahlrohr A". An empty text is the
    // beginning of every name and so gives the first entry.
    for (const PipeStandard &standard : kStandards) {
        if (QString::fromUtf8(standard.name).startsWith(name))
            return &standard;
    }
    return nullptr;
}

// Shortens the two-decimal text by one zero at most, so at least one decimal always remains. Inner
// diameters from the tables show the cases: NPS 2 Sch 40 has 60.3 - 2 * 3.91 = 52.48 and stays
// "52,48", while d 110 SDR 11 has 110 - 2 * 10.0 = 90 and becomes "90,0".
QString PipeDimensionText(double mm)
{
    // Two decimals lose nothing for these pipes, because no outside diameter or wall in the tables
    // has more. The rounding also removes the tiny remainder that subtracting binary fractions can
    // leave, for example in 60.3 - 2 * 3.6 = 53.1.
    QString text = FormatDecimal(mm, 2);
    // 90,00 -> 90,0 and 53,10 -> 53,1; 52,48 stays.
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}
