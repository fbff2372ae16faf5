// A user for the benchmarks: a presenter that designs whatever calculator
// page it is shown, typing a value and Enter into every field and answering
// N once a result is on screen, without a script written for each page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "chain/chain.h"
#include "console/presenter.h"
#include "terminal/compose.h"

class DesignDriver : public Presenter {
 public:
  // `compose`: turn the screen into a frame at every key, as the terminal
  // presenter does; `keepFrames`: keep those frames.
  explicit DesignDriver(bool compose = false, bool keepFrames = false) : compose_(compose), keep_(keepFrames) {}

  std::string ReadKey(const Screen& screen, Wait wait) override;
  void Present(const Screen& screen) override;

  // A new page: the values to type into its fields, in turn.
  void Start(std::vector<std::string> values) {
    values_ = std::move(values);
    value_ = pending_ = 0;
    sawResults_ = quitting_ = false;
  }
  uint64_t keys() const { return keys_; }
  const std::vector<Frame>& frames() const { return frames_; }
  // Per frame kept, the key that led to it ("" for the first).
  const std::vector<std::string>& keysBefore() const { return keysBefore_; }

  static constexpr uint64_t kKeyLimit = 600;

 private:
  void Show(const Screen& screen);

  bool compose_;
  bool keep_;
  uint64_t keys_ = 0;
  size_t pending_ = 0;  // position in the value being typed
  size_t value_ = 0;    // which value of the list comes next
  std::string typing_;  // the value being typed
  std::vector<std::string> values_ = {"100"};
  bool sawResults_ = false;
  bool quitting_ = false;
  std::string last_;
  std::vector<Frame> frames_;
  std::vector<std::string> keysBefore_;
  uint64_t generation_ = 0;
  bool shown_ = false;
};

struct DesignResult {
  bool designed = false;  // the page handed back after a result
  uint64_t keys = 0;
};

// Designs calculator `code` once through its page in `mode`, from a fresh
// console, with `driver` at the keyboard.
DesignResult DesignOnce(DesignDriver& driver, SelectionCode code, VideoMode mode);

// Every calculator code the modules hold.
std::vector<SelectionCode> AllCalculatorCodes();
