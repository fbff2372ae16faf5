/*
 * Leads from the title screen through the main menu to a submenu, then hands control to the
 * program of the chosen entry. The session's chain carries the choice: video mode and selection
 * code are stored there before ChainTo is called. On entry the same two fields decide whether the
 * title screen is skipped and which submenu is reopened.
 */
#include "launcher/qorvex.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.h"
#include "toolkit/frame.h"
#include "toolkit/menu.h"

namespace {

// A submenu as the catalogue gives it: the family's title and program, its
// calculators' items in their places, the quit item last.
struct SubmenuDef {
  int mainItem;
  std::string_view title;
  std::vector<std::string> items;  // the last one leaves the submenu
  std::vector<int> codes;          // selection code of every other item
  Program program;
  bool extraEmptyLine;
};

std::vector<SubmenuDef> BuildSubmenus() {
  std::vector<SubmenuDef> menus;
  for (const Family& family : Families()) {
    if (family.title.empty()) continue;
    SubmenuDef def{family.mainItem, family.title, {}, {}, family.program, family.extraEmptyLine};
    for (const Calculator* c : SubmenuOf(family)) {
      def.items.push_back("    " + std::string(c->item));
      // Pushed together with its item, so codes[i] belongs to items[i]; the quit item added after
      // the loop has no code.
      def.codes.push_back(c->code);
    }
    def.items.push_back("    " + std::string(family.quit));
    menus.push_back(std::move(def));
  }
  return menus;
}

const std::vector<SubmenuDef>& Submenus() {
  // Built on the first call and constant afterwards, so pointers from FindSubmenu stay valid. The
  // titles are views, so the text they point to must outlive this list.
  static const std::vector<SubmenuDef> kSubmenus = BuildSubmenus();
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
  const KeyHelpScope help(s.con, KeyHelp::ModeChoice);
  for (;;) {
    const std::string key = s.con.WaitKey();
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
  for (const std::string& item : def.items) s.con.PrintLine(item);
  if (def.extraEmptyLine) s.con.PrintLine();
  const int count = static_cast<int>(def.items.size());
  // Items start on row 4, so five of them end on row 3 + 5 = 8. The result counts from 1: item 2
  // takes codes[1], while item 5, the quit item, must return first because codes has only four
  // entries.
  const int item = MenuSelect(s, 4, 3 + count);
  if (item == count) return;
  s.chain.selection = static_cast<SelectionCode>(def.codes[static_cast<size_t>(item - 1)]);
  ChainTo(def.program);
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
  // A selection equal to a submenu's main item reopens that submenu first. With 5, or a number
  // that has no submenu, the main menu comes up directly.
  if (reopen != 5) {
    if (const SubmenuDef* def = FindSubmenu(reopen)) ServeSubmenu(s, *def);
  }
  for (;;) {
    const int item = MainMenu(s);
    if (item == 9) return;
    if (item == 5) {
      s.chain.selection = 50;
      // Relies on ChainTo not returning, or item 5 would go on to the lookup below, which needs a
      // titled family for its item.
      ChainTo(Program::Qorpow);
    }
    ServeSubmenu(s, *FindSubmenu(item));
  }
}
