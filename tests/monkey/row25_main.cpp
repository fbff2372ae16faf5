// Which pages write the bottom row: `kvrow25` walks every page of every
// module in every display mode with a fixed cycle of plausible answers and
// prints each page that put text on row 25, or picture into its pixel rows.
// A terminal of 24 rows shows rows 2-25 while row 25 holds text, and fits
// the picture of the graphics modes into its rows.
#include <cstdio>
#include <string>
#include <vector>

#include "app/workbench.h"
#include "console/console.h"
#include "console/keys.h"
#include "tests/monkey/monkey.h"

namespace {

struct KeyScriptEnded {};

class CyclePresenter : public Presenter {
 public:
  explicit CyclePresenter(size_t budget) : budget_(budget) {
    keys_ = ParseKeyScript("5{Enter}100{Enter}1{Enter}10{Enter}1000{Enter}2{Enter}.5{Enter}scaxg3{Enter}y");
  }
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
  for (const MonkeyTarget& t : AllMonkeyTargets()) {
    if (t.program == Program::Qorvex) continue;
    CyclePresenter presenter(400);
    Console con(presenter);
    Session session{con, ChainState{t.videoMode, t.code}, TurtlePen{}};
    try {
      RunUnit(session, t.program);
    } catch (const HandOver&) {
    } catch (const KeyScriptEnded&) {
    }
    ++pages;
    if (!presenter.text && !presenter.picture) continue;
    withText += presenter.text;
    withPicture += presenter.picture;
    std::string row = presenter.sample;
    while (!row.empty() && row.back() == ' ') row.pop_back();
    std::printf("%-24s %s%s%s\n", Describe(t).c_str(), presenter.text ? "text" : "", presenter.text && presenter.picture ? ", " : "",
                presenter.picture ? "picture" : "");
    if (presenter.text) std::printf("    row 25: \"%s\"\n", row.c_str());
  }
  std::printf("%d pages walked: %d with text on row 25, %d with picture in its pixel rows\n", pages, withText, withPicture);
  return 0;
}
