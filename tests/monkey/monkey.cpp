#include "tests/monkey/monkey.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>
#include <stdexcept>
#include <string_view>

#include "catalogue/catalogue.h"
#include "console/console.h"
#include "console/keys.h"
#include "workbench/workbench.h"

namespace {

struct MonkeyFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A run is over: the monkey has spent its budget.
struct BudgetSpent {};

// Looks for a word that a value which is not finite prints as, standing on
// its own: the console's number form (" Overflow ", " Undefined ") or a C
// library's ("nan", "inf").
bool ShowsNonFiniteDigits(const std::string& row) {
  std::string lower;
  for (char c : row) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::string_view word : {"nan", "inf", "overflow", "undefined"}) {
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      const bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]));
      const size_t end = at + word.size();
      const bool endOk = end >= lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]));
      if (startOk && endOk) return true;
    }
  }
  return false;
}

// The one result that may be infinite in its circuit: the SWR of a line
// whose load reflects everything.
bool MayShowInfinite(const MonkeyTarget& t, const std::string& row) {
  return t.program == Program::Qorbas && t.code == 93 && row.rfind("SWR =", 0) == 0;
}

std::string CheckScreen(const Screen& s, const MonkeyTarget& target) {
  const bool cga = s.mode == ScreenMode::Cga;
  if (s.cols != (cga ? 40 : 80) || s.rows != 25) return "text grid has the wrong size";
  if (s.mode == ScreenMode::Text && s.width != 0) return "text screen has a pixel plane";
  if (s.mode == ScreenMode::Ega && (s.width != 640 || s.height != 350)) return "EGA plane has the wrong size";
  if (cga && (s.width != 320 || s.height != 200)) return "CGA plane has the wrong size";
  if (s.pixels.size() != static_cast<size_t>(s.width) * s.height) return "pixel plane size mismatch";
  if (s.cursorRow < 1 || s.cursorRow > s.rows || s.cursorCol < 1 || s.cursorCol > s.cols)
    return "cursor off the screen at row " + std::to_string(s.cursorRow) + " col " + std::to_string(s.cursorCol);
  for (int r = 1; r <= s.rows; ++r) {
    for (int c = 1; c <= s.cols; ++c) {
      const Cell& cell = s.At(r, c);
      if (cell.fg > 31 || cell.bg > 15) return "invalid colours in cell " + std::to_string(r) + "," + std::to_string(c);
    }
    std::string text;
    for (int c = 1; c <= s.cols; ++c) text += static_cast<char>(s.At(r, c).ch);
    if (ShowsNonFiniteDigits(text) && !MayShowInfinite(target, text))
      return "non-finite number printed on row " + std::to_string(r) + ": " + text;
  }
  // A colour above the limit (3 or 15, one less than a power of two) has a
  // bit above it set: eight pixels are tested at once, as this check runs
  // after every key over the whole plane.
  const uint64_t highBits = (cga ? 0xFCULL : 0xF0ULL) * 0x0101010101010101ULL;
  const size_t n = s.pixels.size();
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t chunk = 0;
    std::memcpy(&chunk, s.pixels.data() + i, 8);
    if (chunk & highBits) return "pixel colour out of range";
  }
  for (; i < n; ++i)
    if (s.pixels[i] & (highBits & 0xFF)) return "pixel colour out of range";
  return {};
}

class MonkeyPresenter : public Presenter {
 public:
  MonkeyPresenter(const MonkeyTarget& target, uint64_t seed, uint64_t wanderKeys, uint64_t exitBound)
      : target_(target), rng_(seed), wander_(wanderKeys), exitBound_(exitBound) {}

  void StartRun(uint64_t budgetLeft) {
    keysThisRun_ = 0;
    probeKeysThisRun_ = 0;
    budgetLeft_ = budgetLeft;
    probe_.clear();
    candidate_ = 0;
    enterBells_ = -1;
  }
  // Keys of the run, the probes' keys included.
  uint64_t keysThisRun() const { return keysThisRun_ + probeKeysThisRun_; }
  uint64_t probes() const { return probes_; }
  const std::string& lastKeys() const { return history_; }

  std::string ReadKey(const Screen& screen, Wait) override {
    const std::string problem = CheckScreen(screen, target_);
    if (!problem.empty()) throw MonkeyFailure(problem + " after keys " + history_);
    const bool refused = enterBells_ >= 0 && screen.bells > enterBells_;
    enterBells_ = -1;
    std::string key = ProbeKey(screen, refused);
    if (key.empty()) {
      // The probes' keys count against the budget too.
      if (keysThisRun() >= budgetLeft_ && keysThisRun_ < wander_) throw BudgetSpent{};
      if (keysThisRun_ >= wander_ + exitBound_)
        throw MonkeyFailure("no hand-over " + std::to_string(exitBound_) +
                            " keys after the leaving keys began; last keys " + history_);
      key = keysThisRun_ < wander_ ? WanderKey() : LeavingKey();
      ++keysThisRun_;
    } else {
      ++probeKeysThisRun_;
    }
    if (key == keys::kEnter) enterBells_ = screen.bells;
    Remember(key);
    return key;
  }
  void Present(const Screen&) override {}

 private:
  // Candidates for a field that has just refused an entry: the E24 values
  // over twelve decades, each as the field would be typed, and the all-nines
  // numbers. A question that
  // refuses every one of them is a dead end that only Esc leaves.
  static const std::vector<std::string>& Candidates() {
    static const std::vector<std::string> list = [] {
      static const char* const kMantissas[] = {"10", "11", "12", "13", "15", "16", "18", "20", "22", "24", "27", "30",
                                               "33", "36", "39", "43", "47", "51", "56", "62", "68", "75", "82", "91"};
      std::vector<std::string> out;
      for (int decade = -6; decade <= 5; ++decade) {
        for (const char* m : kMantissas) {
          // m times 10^(decade - 1): a point placed among the digits.
          std::string digits = m;
          const int point = decade + 1;  // digits before the point
          std::string text;
          if (point <= 0) {
            text = "." + std::string(static_cast<size_t>(-point), '0') + digits;
          } else if (point >= 2) {
            text = digits + std::string(static_cast<size_t>(point - 2), '0');
          } else {
            text = digits.substr(0, 1) + "." + digits.substr(1);
          }
          out.push_back(text);
        }
      }
      // The largest number each field width takes, for a question whose
      // range ends at the top of its field.
      for (std::string nines = "9"; nines.size() <= 8; nines += '9') out.push_back(nines);
      return out;
    }();
    return list;
  }

  // While a probe runs, the next key of the current candidate; "" when no
  // probe runs. A refusal in the wandering phase starts one now and then.
  std::string ProbeKey(const Screen& screen, bool refused) {
    if (probe_.empty()) {
      // Only an empty entry field is probed (the cursor stands on its last
      // place): one-key questions ring on every other key by design.
      if (!refused || keysThisRun_ >= wander_ || keysThisRun() >= budgetLeft_ ||
          screen.At(screen.cursorRow, screen.cursorCol).ch != '_')
        return "";
      std::uniform_int_distribution<int> d(0, 19);
      if (d(rng_) != 0) return "";
      ++probes_;
      candidate_ = 0;
      LoadCandidate();
    } else if (probeAt_ == probe_.size()) {
      // The candidate's Enter was just delivered.
      if (!refused) {
        probe_.clear();
        return "";
      }
      if (++candidate_ == Candidates().size())
        throw MonkeyFailure("a question refuses every value from .000001 to 910000: " + RowsAbove(screen) +
                            "; last keys " + history_);
      LoadCandidate();
    }
    return probe_[probeAt_++];
  }

  // The question's row and the two rows above it, trimmed.
  static std::string RowsAbove(const Screen& screen) {
    std::string out;
    for (int r = std::max(1, screen.cursorRow - 2); r <= screen.cursorRow; ++r) {
      std::string text;
      for (int c = 1; c <= screen.cols; ++c) text += static_cast<char>(screen.At(r, c).ch);
      while (!text.empty() && text.back() == ' ') text.pop_back();
      out += "[" + std::to_string(r) + "] " + text + " ";
    }
    return out;
  }

  void LoadCandidate() {
    probe_.assign(12, keys::kBackspace);
    for (char c : Candidates()[candidate_]) probe_.push_back(std::string(1, c));
    probe_.push_back(keys::kEnter);
    probeAt_ = 0;
  }

  std::string Pick(std::initializer_list<const char*> options) {
    std::uniform_int_distribution<size_t> d(0, options.size() - 1);
    return *(options.begin() + static_cast<long>(d(rng_)));
  }

  std::string WanderKey() {
    std::uniform_int_distribution<int> d(0, 999);
    const int r = d(rng_);
    if (r < 420) return std::string(1, static_cast<char>('0' + r % 10));
    if (r < 470) return ".";
    if (r < 490) return "-";
    if (r < 530) return keys::kBackspace;
    if (r < 720) return keys::kEnter;
    if (r < 770) return Pick({"y", "Y"});
    if (r < 776) return Pick({"n", "N"});
    if (r < 850)
      return Pick({"c", "C", "a", "A", "g", "G", "m", "M", "s", "S", "u", "U", "k", "K", "h", "p", "f", "x", "q", " "});
    if (r < 930) return Pick({"2", "8", "H", "P"});  // menu keys
    if (r < 997) {
      static const char* const kExtended = "HPKMGOIQRS;<=>?@ABCD";
      std::uniform_int_distribution<int> e(0, 19);
      return keys::Extended(kExtended[e(rng_)]);
    }
    return keys::kEsc;
  }

  // "c" answers the one-key material question of the wire calculators, which
  // takes only C or A.
  std::string LeavingKey() { return Pick({"\x1b", "\x1b", "n", "N", "\r", "c"}); }

  void Remember(const std::string& key) {
    history_ += KeyName(key);
    if (history_.size() > 200) history_.erase(0, history_.size() - 200);
  }

  MonkeyTarget target_;
  std::mt19937_64 rng_;
  uint64_t wander_;
  uint64_t exitBound_;
  uint64_t keysThisRun_ = 0;
  uint64_t budgetLeft_ = 0;
  uint64_t probeKeysThisRun_ = 0;
  uint64_t probes_ = 0;
  std::vector<std::string> probe_;  // the keys of the current candidate
  size_t probeAt_ = 0;
  size_t candidate_ = 0;
  int enterBells_ = -1;  // the bell count when Enter was handed out, else -1
  std::string history_;
};

}  // namespace

std::string Describe(const MonkeyTarget& t) {
  return std::string(ProgramName(t.program)) + " code " + std::to_string(t.code) + " mode " +
         std::to_string(t.videoMode);
}

std::vector<MonkeyTarget> AllMonkeyTargets() {
  std::vector<MonkeyTarget> out;
  for (VideoMode mode = 1; mode <= 3; ++mode) {
    // Every calculator of the catalogue in its module, module by module.
    for (Program p : {Program::Qorpas, Program::Qoract, Program::Qorpow, Program::Qorbas}) {
      std::vector<int> codes;
      for (const Calculator& c : Catalogue())
        if (FindFamily(c.family)->program == p && std::find(codes.begin(), codes.end(), c.code) == codes.end())
          codes.push_back(c.code);
      std::sort(codes.begin(), codes.end());
      for (int code : codes) out.push_back({p, static_cast<SelectionCode>(code), mode});
    }
    // The launcher reopening each submenu, and the main menu (0).
    out.push_back({Program::Qorvex, 0, mode});
    for (const Family& f : Families())
      if (!f.title.empty()) out.push_back({Program::Qorvex, static_cast<SelectionCode>(f.mainItem), mode});
  }
  return out;
}

MonkeyResult RunMonkey(const MonkeyTarget& target, uint64_t seed, uint64_t keyBudget, uint64_t wanderKeys,
                       uint64_t exitBound) {
  MonkeyResult result;
  MonkeyPresenter presenter(target, seed, wanderKeys, exitBound);
  Console con(presenter);
  while (result.keys < keyBudget && result.failure.empty()) {
    // Each run starts on the text screen the launcher leaves behind.
    con.SetTextMode();
    con.Color(15, 1, 0);
    con.Cls();
    Session session{con, ChainState{target.videoMode, target.code}, TurtlePen{}};
    presenter.StartRun(keyBudget - result.keys);
    ++result.runs;
    try {
      RunUnit(session, target.program);
      // Only the launcher may return (quit to DOS).
      if (target.program != Program::Qorvex) result.failure = "module returned without a hand-over";
    } catch (const HandOver& h) {
      ++result.handOvers;
      if (h.next != Program::Qorvex && target.program != Program::Qorvex)
        result.failure = "module handed over to " + std::string(ProgramName(h.next));
    } catch (const BudgetSpent&) {
    } catch (const MonkeyFailure& f) {
      result.failure = f.what();
    } catch (const std::exception& e) {
      result.failure = std::string("exception: ") + e.what() + " after keys " + presenter.lastKeys();
    }
    result.keys += presenter.keysThisRun();
    if (presenter.keysThisRun() == 0 && result.failure.empty()) break;  // the unit reads no keys at all
  }
  result.probes = presenter.probes();
  if (!result.failure.empty())
    result.failure = Describe(target) + " seed " + std::to_string(seed) + ": " + result.failure;
  return result;
}
