#include "bench/design_driver.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "console/console.h"
#include "console/keys.h"
#include "workbench/workbench.h"

namespace {

struct KeyLimitReached : std::runtime_error {
  KeyLimitReached() : std::runtime_error("the page asked for more keys than a design needs") {}
};

// Values that every field of the workbench takes in some order: the list is
// walked one value per field, so a field that refuses one gets the next.
const std::vector<std::string> kValues = {"100", "10", "1000", "5", "50", "2", "20", "15", "0.5", "12"};

// Pages whose fields depend on each other more than the list allows.
std::vector<std::string> ValuesFor(SelectionCode code) {
  switch (code) {
    case 26: return {"5", "1", "1", "1000", "3.3", "2.2", "10", "4.7"};
    case 28: return {"5", "1000", "1", "9999", "0", "33", "6.8"};  // C1 must exceed its minimum
    case 35: return {"100", "10", "1", "1000"};
    case 62: return {"1000", "5", "1", "0", "0", "25"};  // one value left unknown
    case 94:
    case 95: return {"1", "50", "10", "100"};
    default: return kValues;
  }
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The rows from `above` rows over the cursor down to the cursor's, in lower
// case: the question being asked.
std::string Question(const Screen& s, int above) {
  std::string q;
  for (int r = std::max(1, s.cursorRow - above); r <= std::min(s.rows, s.cursorRow); ++r)
    q += Lower(s.RowText(r)) + "\n";
  return q;
}

// The one key that answers a one-key question, or 0.
char OneKeyAnswer(const Screen& s) {
  const std::string q = Question(s, 3);
  if (q.find("(y/n)") != std::string::npos) return 'n';  // a result is shown: done
  if (q.find("c for copper") != std::string::npos) return 'c';
  if (q.find("s for silicon") != std::string::npos) return 's';
  if (Question(s, 1).find("press any key") != std::string::npos) return '\r';
  return 0;
}

}  // namespace

void DesignDriver::Show(const Screen& screen) {
  if (shown_ && screen.generation == generation_) return;
  shown_ = true;
  generation_ = screen.generation;
  if (!compose_) return;
  Frame f = Compose(screen);
  if (keep_) {
    frames_.push_back(std::move(f));
    keysBefore_.push_back(last_);
  }
}

std::string DesignDriver::ReadKey(const Screen& screen, Wait) {
  Show(screen);
  if (++keys_ > kKeyLimit) throw KeyLimitReached();
  std::string key;
  if (screen.Text().find("R E S U L T S") != std::string::npos) sawResults_ = true;
  // A page with a menu of its own, its result seen: up from the first item
  // to the last, QUIT.
  if (sawResults_ && pending_ == 0 && screen.Text().find("\n    QUIT") != std::string::npos) {
    key = quitting_ ? "\r" : keys::kUp;
    quitting_ = !quitting_;
    last_ = key;
    return key;
  }
  if (const char answer = pending_ == 0 ? OneKeyAnswer(screen) : 0; answer != 0) {
    key = std::string(1, answer);
  } else {
    if (pending_ == 0) {
      const std::string field = Question(screen, 0);
      if (field.find("uh,  mh,  or h") != std::string::npos) typing_ = "mH";
      else if (field.find("mhz,  khz,  or hz") != std::string::npos) typing_ = "KHz";
      else typing_ = values_[value_++ % values_.size()];
    }
    if (pending_ < typing_.size()) {
      key = std::string(1, typing_[pending_++]);
    } else {
      key = "\r";
      pending_ = 0;
    }
  }
  last_ = key;
  return key;
}

void DesignDriver::Present(const Screen& screen) { Show(screen); }

DesignResult DesignOnce(DesignDriver& driver, SelectionCode code, VideoMode mode) {
  driver.Start(ValuesFor(code));
  Console con(driver);
  Session session{con, ChainState{mode, code}, {}};
  DesignResult result;
  const uint64_t before = driver.keys();
  try {
    RunUnit(session, ProgramForCode(code));
  } catch (const HandOver& h) {
    result.designed = h.next == Program::Qorvex && session.chain.selection != 9;
  } catch (const KeyLimitReached&) {
  }
  result.keys = driver.keys() - before;
  return result;
}

std::vector<SelectionCode> AllCalculatorCodes() {
  std::vector<SelectionCode> codes;
  for (int code = 1; code <= 110; ++code)
    if (ProgramForCode(code) != Program::Qorvex) codes.push_back(static_cast<SelectionCode>(code));
  return codes;
}
