// Frames as a terminal would be asked to show them: a headless presenter
// that keeps the composed frame each time the program waits for a key (or
// shows its last screen), and a run of the workbench that collects them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chain/chain.h"
#include "headless/headless.h"
#include "terminal/compose.h"

class RecordingPresenter : public HeadlessPresenter {
 public:
  using HeadlessPresenter::HeadlessPresenter;
  std::string ReadKey(const Screen& screen, Wait wait) override {
    Record(screen);
    return HeadlessPresenter::ReadKey(screen, wait);
  }
  void Present(const Screen& screen) override { Record(screen); }

  std::vector<Frame> frames;
  int rows = 25;  // the terminal's rows the frames are composed for

 private:
  void Record(const Screen& screen) {
    if (!frames.empty() && screen.generation == generation_) return;
    generation_ = screen.generation;
    frames.push_back(ComposeRows(screen, rows));
  }
  uint64_t generation_ = 0;
};

// Runs the workbench from `first` (following hand-overs) with `chain` until
// it ends or the keys run out; the frames shown along the way (for a
// terminal of `rows` rows).
std::vector<Frame> RecordFrames(Program first, ChainState chain, std::string_view keys, int rows = 25);
