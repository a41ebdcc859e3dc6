#include "Unit1/form1_layout.h"

#include <algorithm>
#include <array>

#ifndef ZELVANOR_VERSION
#error "the build defines ZELVANOR_VERSION"
#endif

namespace zelvanor {

namespace {

using enum TControlKind;
using enum TFontRole;

// clang-format off
constexpr std::array<TControlSpec, 103> kControls{{
  // name        member               kind         text                          left  top  w    h   font         colour       tab
  {"Label6",     {},                  kLabel,      "Zelvanor",                     24,   8, 383, 32, kTitle,      clMaroon,     -1},

  // Input column: caption, factor and sign, field, unit.
  {"Label2",     {},                  kLabel,      "Fordulatszám :",               24,  72, 115, 19, kCaption,    kWindowText,  -1},
  {"ford",       &TForm1::ford,       kEdit,       "6000",                        200,  64,  65, 27, kField,      kWindowText,   0},
  {"Label8",     {},                  kLabel,      "1/min",                       272,  72,  41, 19, kCaption,    kWindowText,  -1},
  {"Label3",     {},                  kLabel,      "Főtengely elfordulás :",       24, 104, 166, 19, kCaption,    kWindowText,  -1},
  {"szog",       &TForm1::szog,       kEdit,       "142",                         200,  96,  65, 27, kField,      kWindowText,   1},
  {"Label9",     {},                  kLabel,      "fok",                         272, 104,  24, 19, kCaption,    kWindowText,  -1},
  {"Label4",     {},                  kLabel,      "Gázsebesség :",                24, 136, 114, 19, kCaption,    kWindowText,  -1},
  {"seb",        &TForm1::seb,        kEdit,       "540",                         200, 128,  65, 27, kField,      kWindowText,   2},
  {"Label10",    {},                  kLabel,      "m/s",                         272, 136,  27, 19, kCaption,    kWindowText,  -1},
  {"Label13",    {},                  kLabel,      "D1 :",                         24, 168,  31, 19, kCaption,    clBlack,      -1},
  {"d1",         &TForm1::d1,         kEdit,       "30",                          200, 160,  65, 27, kField,      clBlack,       5},
  {"Label14",    {},                  kLabel,      "mm",                          272, 168,  28, 19, kCaption,    clBlack,      -1},
  {"Label15",    {},                  kLabel,      "D3 :",                         24, 200,  31, 19, kCaption,    clBlack,      -1},
  {"Label18",    {},                  kLabel,      "D1",                          152, 200,  21, 19, kCaption,    clBlack,      -1},
  {"Label30",    {},                  kLabel,      "x",                           184, 200,   6, 14, kFactorSign, clBlack,      -1},
  {"d3",         &TForm1::d3,         kEdit,       "2,5",                         200, 192,  65, 27, kField,      clBlack,       6},
  {"Label17",    {},                  kLabel,      "D5 :",                         24, 232,  31, 19, kCaption,    clBlack,      -1},
  {"Label20",    {},                  kLabel,      "D1",                          152, 232,  21, 19, kCaption,    clBlack,      -1},
  {"Label31",    {},                  kLabel,      "x",                           184, 232,   6, 14, kFactorSign, clBlack,      -1},
  {"d5",         &TForm1::d5,         kEdit,       "0,62",                        200, 224,  65, 27, kField,      clBlack,       7},
  {"Label19",    {},                  kLabel,      "L1 :",                         24, 264,  29, 19, kCaption,    clBlack,      -1},
  {"Label21",    {},                  kLabel,      "D1",                          152, 264,  21, 19, kCaption,    clBlack,      -1},
  {"Label33",    {},                  kLabel,      "x",                           184, 264,   6, 14, kFactorSign, clBlack,      -1},
  {"l1",         &TForm1::l1,         kEdit,       "10",                          200, 256,  65, 27, kField,      clBlack,       8},
  {"Label22",    {},                  kLabel,      "L5 :",                         24, 296,  29, 19, kCaption,    clBlack,      -1},
  {"Label23",    {},                  kLabel,      "D5",                          152, 296,  21, 19, kCaption,    clBlack,      -1},
  {"Label32",    {},                  kLabel,      "x",                           184, 296,   6, 14, kFactorSign, clBlack,      -1},
  {"l5",         &TForm1::l5,         kEdit,       "10",                          200, 288,  65, 27, kField,      clBlack,       9},
  {"Label24",    {},                  kLabel,      "Diffúzor félkúpszög :",        24, 328, 160, 19, kCaption,    clBlack,      -1},
  {"dsz",        &TForm1::dsz,        kEdit,       "3,5",                         200, 320,  65, 27, kField,      clBlack,      10},
  {"Label28",    {},                  kLabel,      "fok",                         272, 328,  24, 19, kCaption,    clBlack,      -1},
  {"Label26",    {},                  kLabel,      "Konfúzor félkúpszög :",        24, 360, 171, 19, kCaption,    clBlack,      -1},
  {"ksz",        &TForm1::ksz,        kEdit,       "7",                           200, 352,  65, 27, kField,      clBlack,      11},
  {"Label29",    {},                  kLabel,      "fok",                         272, 360,  24, 19, kCaption,    clBlack,      -1},

  // Result column: caption, field, unit.
  {"Label5",     {},                  kLabel,      "D3 :",                        352,  72,  31, 19, kCaption,    kWindowText,  -1, true},
  {"ed3",        &TForm1::ed3,        kEdit,       "",                            392,  64,  65, 27, kField,      clBlack,       3},
  {"Label11",    {},                  kLabel,      "mm",                          464,  72,  28, 19, kCaption,    kWindowText,  -1},
  {"Label16",    {},                  kLabel,      "D5 :",                        352, 104,  31, 19, kCaption,    clBlack,      -1},
  {"ed5",        &TForm1::ed5,        kEdit,       "",                            392,  96,  65, 27, kField,      clBlack,      12},
  {"Label39",    {},                  kLabel,      "mm",                          464, 104,  28, 19, kCaption,    clBlack,      -1},
  {"Label25",    {},                  kLabel,      "L1 :",                        352, 136,  29, 19, kCaption,    clBlack,      -1},
  {"el1",        &TForm1::el1,        kEdit,       "",                            392, 128,  65, 27, kField,      clBlack,      13},
  {"Label40",    {},                  kLabel,      "mm",                          464, 136,  28, 19, kCaption,    clBlack,      -1},
  {"Label27",    {},                  kLabel,      "L2 :",                        352, 168,  29, 19, kCaption,    clBlack,      -1},
  {"el2",        &TForm1::el2,        kEdit,       "",                            392, 160,  65, 27, kField,      clBlack,      14},
  {"Label41",    {},                  kLabel,      "mm",                          464, 168,  28, 19, kCaption,    clBlack,      -1},
  {"irat01",     &TForm1::irat01,     kLabel,      "L3 :",                        352, 200,  29, 19, kCaption,    clBlack,      -1},
  {"el3",        &TForm1::el3,        kEdit,       "",                            392, 192,  65, 27, kField,      clBlack,      15},
  {"irat02",     &TForm1::irat02,     kLabel,      "mm",                          464, 200,  28, 19, kCaption,    clBlack,      -1},
  {"Label35",    {},                  kLabel,      "L4 :",                        352, 232,  29, 19, kCaption,    clBlack,      -1},
  {"el4",        &TForm1::el4,        kEdit,       "",                            392, 224,  65, 27, kField,      clBlack,      16},
  {"Label43",    {},                  kLabel,      "mm",                          464, 232,  28, 19, kCaption,    clBlack,      -1},
  {"Label36",    {},                  kLabel,      "L5 :",                        352, 264,  29, 19, kCaption,    clBlack,      -1},
  {"el5",        &TForm1::el5,        kEdit,       "",                            392, 256,  65, 27, kField,      clBlack,      17},
  {"Label44",    {},                  kLabel,      "mm",                          464, 264,  28, 19, kCaption,    clBlack,      -1},
  {"irat03",     &TForm1::irat03,     kLabel,      "L :",                         352, 296,  20, 19, kCaption,    clBlack,      -1},
  {"el",         &TForm1::el,         kEdit,       "",                            392, 288,  65, 27, kField,      clBlack,      26},
  {"irat04",     &TForm1::irat04,     kLabel,      "mm",                          464, 296,  28, 19, kCaption,    clBlack,      -1},
  {"Label60",    {},                  kLabel,      "Lr :",                        352, 328,  26, 19, kCaption,    clBlack,      -1},
  {"er",         &TForm1::er,         kEdit,       "",                            392, 320,  65, 27, kField,      clBlack,      35},
  {"Label61",    {},                  kLabel,      "mm",                          464, 328,  28, 19, kCaption,    clBlack,      -1},

  // Cone table: headers, then row label, diffuser field, konfuzor field, unit.
  {"Label34",    {},                  kLabel,      "Diffúzor",                    560,  40,  61, 19, kCaption,    clBlack,      -1},
  {"Label42",    {},                  kLabel,      "Konfúzor",                    648,  40,  72, 19, kCaption,    clBlack,      -1},
  {"Label37",    {},                  kLabel,      "t :",                         536,  72,  15, 19, kCaption,    clBlack,      -1},
  {"ebetad",     &TForm1::ebetad,     kEdit,       "",                            560,  64,  65, 27, kField,      clBlack,      18},
  {"ebetak",     &TForm1::ebetak,     kEdit,       "",                            648,  64,  65, 27, kField,      clBlack,      27},
  {"Label45",    {},                  kLabel,      "fok",                         728,  72,  24, 19, kCaption,    clBlack,      -1},
  {"Label38",    {},                  kLabel,      "a :",                         536, 104,  19, 19, kCaption,    clBlack,      -1},
  {"ead",        &TForm1::ead,        kEdit,       "",                            560,  96,  65, 27, kField,      clBlack,      19},
  {"eak",        &TForm1::eak,        kEdit,       "",                            648,  96,  65, 27, kField,      clBlack,      28},
  {"Label46",    {},                  kLabel,      "mm",                          728, 104,  28, 19, kCaption,    clBlack,      -1},
  {"Label47",    {},                  kLabel,      "b :",                         536, 136,  20, 19, kCaption,    clBlack,      -1},
  {"ebd",        &TForm1::ebd,        kEdit,       "",                            560, 128,  65, 27, kField,      clBlack,      20},
  {"ebk",        &TForm1::ebk,        kEdit,       "",                            648, 128,  65, 27, kField,      clBlack,      29},
  {"Label53",    {},                  kLabel,      "mm",                          728, 136,  28, 19, kCaption,    clBlack,      -1},
  {"Label48",    {},                  kLabel,      "c :",                         536, 168,  19, 19, kCaption,    clBlack,      -1},
  {"ecd",        &TForm1::ecd,        kEdit,       "",                            560, 160,  65, 27, kField,      clBlack,      21},
  {"eck",        &TForm1::eck,        kEdit,       "",                            648, 160,  65, 27, kField,      clBlack,      30},
  {"Label54",    {},                  kLabel,      "mm",                          728, 168,  28, 19, kCaption,    clBlack,      -1},
  {"Label49",    {},                  kLabel,      "d :",                         536, 200,  20, 19, kCaption,    clBlack,      -1},
  {"edd",        &TForm1::edd,        kEdit,       "",                            560, 192,  65, 27, kField,      clMaroon,     22},
  {"edk",        &TForm1::edk,        kEdit,       "",                            648, 192,  65, 27, kField,      clBlack,      31},
  {"Label55",    {},                  kLabel,      "mm",                          728, 200,  28, 19, kCaption,    clBlack,      -1},
  {"Label50",    {},                  kLabel,      "e :",                         536, 232,  19, 19, kCaption,    clBlack,      -1},
  {"eed",        &TForm1::eed,        kEdit,       "",                            560, 224,  65, 27, kField,      clMaroon,     23},
  {"eek",        &TForm1::eek,        kEdit,       "",                            648, 224,  65, 27, kField,      clBlack,      32},
  {"Label56",    {},                  kLabel,      "mm",                          728, 232,  28, 19, kCaption,    clBlack,      -1},
  {"Label51",    {},                  kLabel,      "f :",                         536, 264,  15, 19, kCaption,    clBlack,      -1},
  {"efd",        &TForm1::efd,        kEdit,       "",                            560, 256,  65, 27, kField,      clMaroon,     24},
  {"efk",        &TForm1::efk,        kEdit,       "",                            648, 256,  65, 27, kField,      clBlack,      33},
  {"Label57",    {},                  kLabel,      "mm",                          728, 264,  28, 19, kCaption,    clBlack,      -1},
  {"Label52",    {},                  kLabel,      "g :",                         536, 296,  20, 19, kCaption,    clBlack,      -1},
  {"egd",        &TForm1::egd,        kEdit,       "",                            560, 288,  65, 27, kField,      clMaroon,     25},
  {"egk",        &TForm1::egk,        kEdit,       "",                            648, 288,  65, 27, kField,      clBlack,      34},
  {"Label58",    {},                  kLabel,      "mm",                          728, 296,  28, 19, kCaption,    clBlack,      -1},

  // Buttons. Button2's caption has two spaces either side of "*.txt".
  {"Button1",    &TForm1::Button1,    kButton,     "Számítás",                     64, 408, 137, 33, kCaption,    clMaroon,      4},
  {"Button2",    &TForm1::Button2,    kButton,     "Mentés  *.txt  fileba",       544, 336, 185, 33, kCaption,    clBlack,      36},

  // Credits.
  {"Label1",     {},                  kLabel,      "Zelvanor",                    632, 392, 118, 14, kCredits,    clMaroon,     -1},
  {"Label59",    {},                  kLabel,      "Rezonátor méretezése",        632, 408, 138, 14, kCredits,    clMaroon,     -1},
  {"Label7",     {},                  kLabel,      "Verzió: " ZELVANOR_VERSION,   632, 424, 127, 14, kCredits,    clMaroon,     -1},
  {"Label12",    {},                  kLabel,      "2026.12.22",                  632, 440,  57, 14, kCredits,    clMaroon,     -1},

  // Not visible until Save opens it.
  {"SaveDialog1", &TForm1::SaveDialog1, kSaveDialog, "",                            0,   0,   0,  0, kNoFont,     kWindowText,  -1},
}};
// clang-format on

// A short initialiser list would leave rows empty without a word.
static_assert(std::ranges::none_of(kControls, [](const TControlSpec& c) { return c.name.empty(); }));

}  // namespace

std::span<const TControlSpec> Form1Layout() { return kControls; }

TFontSpec FontOf(TFontRole role) {
  switch (role) {
    case kCaption:
      return {"Arial", 16, true};
    case kField:
      return {"Bookman Old Style", 15, false};
    case kTitle:
      return {"Arial", 27, true};
    case kFactorSign:
      return {"Arial", 11, true};
    case kCredits:
      return {"Arial", 11, false};
    case kNoFont:
      break;
  }
  return kWindowFont;
}

}  // namespace zelvanor
