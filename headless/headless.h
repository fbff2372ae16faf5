// The headless presenter: keys come from a script, the screen stays in the
// model for tests to read. Reading past the end of the script throws, with
// or without waiting, so a program reading keys can never hang a test.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "console/presenter.h"

struct KeyScriptExhausted : std::runtime_error {
  KeyScriptExhausted() : std::runtime_error("key script exhausted") {}
};

class HeadlessPresenter : public Presenter {
 public:
  HeadlessPresenter() = default;
  explicit HeadlessPresenter(std::vector<std::string> keys) : keys_(std::move(keys)) {}
  explicit HeadlessPresenter(std::string_view script);

  void Feed(std::string_view script);
  void FeedKey(std::string key) { keys_.push_back(std::move(key)); }

  std::string ReadKey(const Screen& screen, Wait wait) override;
  void Present(const Screen&) override {}

  size_t KeysRead() const { return next_; }
  size_t KeysLeft() const { return keys_.size() - next_; }

 private:
  std::vector<std::string> keys_;
  size_t next_ = 0;
};
