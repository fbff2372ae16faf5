/*
 * Builds the text of the help box: first the lines for the kind of question asked, then a blank
 * line and the closing lines that are the same for every kind.
 */
#include "console/key_help.h"

std::vector<std::string> KeyHelpLines(KeyHelp kind) {
  std::vector<std::string> lines;
  // There is no default case, so a kind without its own case would get only the common closing
  // lines.
  switch (kind) {
    case KeyHelp::Menu:
      // The strings hold code page 437 bytes: 0x18 and 0x19 are the up and down arrows. The
      // meanings start at column 12 to line up with the closing lines.
      lines = {"\x18 or 8     move the marker up", "\x19 or 2     move the marker down",
               "Enter      choose the marked item", "Esc        back to the main menu"};
      break;
    case KeyHelp::Field:
      lines = {"0 to 9 .   type the number",     "           (one point, a leading",
               "           zero is not kept)",   "-          change the sign, where",
               "           the field shows one", "Backspace  take back the last key",
               "Enter      take the number",     "Esc        back to the main menu",
               "A full field or another key",    "rings the bell."};
      break;
    case KeyHelp::YesNo: lines = {"Y          yes", "N          no"}; break;
    case KeyHelp::AnyKey: lines = {"Any key    go on"}; break;
    case KeyHelp::ResultYesNo:
      lines = {"Y          yes", "N          no", "F2         what the printed parts", "           achieve"};
      break;
    case KeyHelp::ResultAnyKey:
      lines = {"Any key    go on", "F2         what the printed parts", "           achieve"};
      break;
    case KeyHelp::ModeChoice: lines = {"1 2 3      choose the video mode"}; break;
    case KeyHelp::General: lines = {"The keys the screen names."}; break;
  }
  lines.push_back("");
  lines.push_back("Ctrl-C     end the workbench");
  lines.push_back("Ctrl-Z     suspend it (fg resumes)");
  lines.push_back("Ctrl-L     draw the screen again");
  lines.push_back("F1         this help");
  return lines;
}
