#include "launcher/qorvex.h"

#include <array>
#include <string_view>
#include <vector>

#include "launcher/menu.h"
#include "toolkit/frame.h"

namespace {

struct SubmenuDef {
  int mainItem;
  std::string_view title;
  std::vector<std::string_view> items;  // the last one leaves the submenu
  std::vector<int> codes;               // selection code of every other item
  Program program;
  bool extraEmptyLine;
};

const std::vector<SubmenuDef>& Submenus() {
  static const std::vector<SubmenuDef> kSubmenus = {
      {1, " Passive Filter Design ",
       {"    Low Pass, Constant-K PI Filters", "    Low Pass, Constant-K T Filters",
        "    Low Pass, M-Derived T Filters", "    Low Pass, M-Derived L Filters",
        "    Low Pass, Shunt, M-Derived L Filters", "    Low Pass, Shunt, M-Derived PI Filters",
        "    High Pass, Constant-K Filters", "    High Pass, Constant-K T Filters",
        "    High Pass, Series, M-Derived T Filters", "    High Pass, Shunt, M-Derived PI Filters",
        "    Bandpass, Constant-K PI Filters", "    Bandpass, Constant-K T Filters",
        "    Band-Elimination, Constant-K PI Filters", "    Band-Elimination, Constant-K T Filters", "    QUIT"},
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
       Program::Qorpas,
       false},
      {2, " Active Filter Design ",
       {"    Active Bandpass Filters", "    State Variable Bandpass Filters", "    Multiple Feedback Bandpass Filters",
        "    Wien Bridge Notch Filters", "    Twin Tee Notch Filters", "    Active Low Pass Filter 1",
        "    Active Low Pass Filter 2", "    Butterworth-Thompson Low Pass Filters", "    QUIT"},
       {21, 22, 23, 24, 25, 26, 27, 28},
       Program::Qoract,
       false},
      {3, " Power Supply Designs ",
       {"    Two diode full wave regulated power supply", "    Bridge rectified regulated power supply",
        "    Dual-output regulated power supply", "    Transformerless power supply", "    Power supply interrupt time",
        "    Quit to main menu"},
       {31, 32, 33, 34, 35},
       Program::Qorpow,
       true},
      {4, " Operational Amplifier Design ",
       {"    Inverting Amplifier", "    Non-Inverting Amplifier", "    QUIT"},
       {41, 42},
       Program::Qorpow,
       false},
      {6, " 555 Timer Circuit ",
       {"    Monostable Multivibrator (TIMER)", "    Astable Multivibrator (OSCILLATOR)", "    QUIT"},
       {61, 62},
       Program::Qorpow,
       true},
      {7, " Basic Electronics ",
       {"    Parallel resistor calculation", "    Standard value resistance calculator",
        "    Bypass capacitor calculation", "    Capacitive reactance calculation", "    Capacitance of LC network",
        "    Frequency of LC network", "    Inductive reactance calculation", "    Inductance of LC network",
        "    Inductance of a straight wire", "    Inductance of a parallel wire pair",
        "    Inductance of circularly arranged group of parallel wires",
        "    Tuned circuit calculation and coil winding", "    Transformer turns ratio",
        "    Delta to Wye transformations", "    Wye to Delta transformations",
        "    Wire size from resistance and length", "    Wire resistance calculator",
        "    Wire size from current capacity", "    QUIT"},
       {71, 72, 73, 74, 87, 75, 76, 88, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86},
       Program::Qorbas,
       false},
      {8, " Communications Electronics ",
       {"    RF air-core inductor design", "    Voltage Standing Wave Ratio (VSWR)", "    Lossless Transmission Lines",
        "    Single-Wire Transmission line", "    Two-Wire Transmission line",
        "    Gaussian Pulse Bandwidth Calculation", "    Strip-Line Design", "    Microstrip Design",
        "    dB conversion, Voltage", "    dB conversion, Current", "    dB conversion, Power", "    QUIT"},
       {91, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101},
       Program::Qorbas,
       false},
  };
  return kSubmenus;
}

constexpr std::array<std::string_view, 9> kMainItems = {
    "    Passive filters",
    "    Active filters",
    "    Power supplies",
    "    Operational Amplifier design",
    "    Class A transistor amplifier design",
    "    555 timer circuit design",
    "    Basic Electronics",
    "    Communications Electronics",
    "    Quit to DOS",
};

// Text mode with colour, 80 columns, bright white on blue, border 0.
void LauncherScreen(Session& s) {
  SetTextScreen(s, true);
  s.con.Cls();
}

void TitleScreen(Session& s) {
  LauncherScreen(s);
  s.con.Locate(3, 25);
  s.con.Print("Kirvano ver 3.1");
  s.con.Locate(9, 25);
  s.con.Print("Select video graphic mode");
  s.con.Locate(11, 35);
  s.con.PrintLine("1 TEXT");
  s.con.Locate(12, 35);
  s.con.PrintLine("2 CGA");
  s.con.Locate(13, 35);
  s.con.PrintLine("3 EGA/VGA");
  const KeyHelpScope help(s.con, KeyHelp::VideoMode);
  for (;;) {
    const std::string key = s.con.Inkey();
    if (key == "1" || key == "2" || key == "3") {
      s.chain.videoMode = static_cast<VideoMode>(key[0] - '0');
      return;
    }
  }
}

const SubmenuDef* FindSubmenu(int mainItem) {
  for (const SubmenuDef& def : Submenus())
    if (def.mainItem == mainItem) return &def;
  return nullptr;
}

// Shows one submenu; returns when its last item is chosen, hands over
// otherwise.
void ServeSubmenu(Session& s, const SubmenuDef& def) {
  LauncherScreen(s);
  s.con.PrintLine();
  DrawTitleBar(s, def.title);
  s.con.Locate(4, 1);
  for (std::string_view item : def.items) s.con.PrintLine(item);
  if (def.extraEmptyLine) s.con.PrintLine();
  const int count = static_cast<int>(def.items.size());
  const int item = MenuSelect(s, 4, 3 + count);
  if (item == count) return;
  s.chain.selection = static_cast<SelectionCode>(def.codes[static_cast<size_t>(item - 1)]);
  ChainTo(s, def.program);
}

// Returns the chosen main-menu item.
int MainMenu(Session& s) {
  LauncherScreen(s);
  s.con.PrintLine();
  DrawTitleBar(s, " Computer Assisted Circuit Design ");
  s.con.Locate(4, 1);
  for (std::string_view item : kMainItems) s.con.PrintLine(item);
  return MenuSelect(s, 4, 12);
}

}  // namespace

void RunQorvex(Session& s) {
  if (s.chain.videoMode < 1) TitleScreen(s);
  const int reopen = s.chain.selection;
  if (reopen != 5) {
    if (const SubmenuDef* def = FindSubmenu(reopen)) ServeSubmenu(s, *def);
  }
  for (;;) {
    const int item = MainMenu(s);
    if (item == 9) return;
    if (item == 5) {
      s.chain.selection = 50;
      ChainTo(s, Program::Qorpow);
    }
    ServeSubmenu(s, *FindSubmenu(item));
  }
}
