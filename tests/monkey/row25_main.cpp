// Which pages write the bottom row: `kvrow25` walks every page of every
// module in every display mode with a fixed cycle of plausible answers and
// prints each page that put text on row 25, or picture into its pixel rows.
// A terminal of 24 rows shows rows 2-25 while row 25 holds text, and fits
// the picture of the graphics modes into its rows.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/keys.h"
#include "tests/monkey/monkey.h"
#include "workbench/workbench.h"

namespace {

struct KeyScriptEnded {};

class CyclePresenter : public Presenter {
 public:
  CyclePresenter(std::string_view cycle, size_t budget) : keys_(ParseKeyScript(cycle)), budget_(budget) {}
  std::string ReadKey(const Screen& screen, Wait) override {
    Look(screen);
    if (given_ >= budget_) throw KeyScriptEnded{};
    return keys_[given_++ % keys_.size()];
  }
  void Present(const Screen& screen) override { Look(screen); }

  bool text = false;
  bool picture = false;
  std::string sample;

 private:
  void Look(const Screen& s) {
    for (int c = 1; c <= s.cols; ++c) {
      const uint8_t ch = s.At(25, c).ch;
      if (ch != ' ' && ch != 0 && ch != 255) {
        if (!text) sample = s.RowText(25);
        text = true;
        break;
      }
    }
    if (s.HasPixels())
      for (int y = 24 * s.cellHeight; y < s.height && !picture; ++y)
        for (int x = 0; x < s.width; ++x)
          if (s.Pixel(x, y) != 0) {
            picture = true;
            break;
          }
  }
  std::vector<std::string> keys_;
  size_t budget_;
  size_t given_ = 0;
};

}  // namespace

int main() {
  int pages = 0, withText = 0, withPicture = 0;
  // Answers that most pages take, in three orders, so that each page is
  // seen with its results and its refusals.
  const char* cycles[] = {
      "5{Enter}100{Enter}1{Enter}10{Enter}1000{Enter}2{Enter}.5{Enter}scaxg3{Enter}y",
      "10{Enter}1000{Enter}10000{Enter}5{Enter}1{Enter}100{Enter}12{Enter}xy",
      "1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}1{Enter}xy",
  };
  for (const MonkeyTarget& t : AllMonkeyTargets()) {
    if (t.program == Program::Qorvex) continue;
    struct {
      bool text = false, picture = false;
      std::string sample;
    } seen;
    for (const char* cycle : cycles) {
      CyclePresenter presenter(cycle, 400);
      Console con(presenter);
      Session session{con, ChainState{t.videoMode, t.code}, TurtlePen{}};
      try {
        RunUnit(session, t.program);
      } catch (const HandOver&) {
      } catch (const KeyScriptEnded&) {
      }
      if (presenter.text && !seen.text) seen.sample = presenter.sample;
      seen.text = seen.text || presenter.text;
      seen.picture = seen.picture || presenter.picture;
    }
    ++pages;
    if (!seen.text && !seen.picture) continue;
    withText += seen.text;
    withPicture += seen.picture;
    std::string row = seen.sample;
    while (!row.empty() && row.back() == ' ') row.pop_back();
    std::printf("%-24s %s%s%s\n", Describe(t).c_str(), seen.text ? "text" : "", seen.text && seen.picture ? ", " : "",
                seen.picture ? "picture" : "");
    if (seen.text) std::printf("    row 25: \"%s\"\n", row.c_str());
  }
  std::printf("%d pages walked: %d with text on row 25, %d with picture in its pixel rows\n", pages, withText,
              withPicture);
  return 0;
}
