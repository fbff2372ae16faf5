/*
 * Parses scripts into one growing key list that ReadKey walks by index, so keys fed later wait
 * behind the unread ones.
 */
#include "headless/headless.h"

#include "console/keys.h"

HeadlessPresenter::HeadlessPresenter(std::string_view script) : keys_(ParseKeyScript(script)) {}

void HeadlessPresenter::Feed(std::string_view script) {
  for (auto& k : ParseKeyScript(script)) keys_.push_back(std::move(k));
}

std::string HeadlessPresenter::ReadKey(const Screen&, Wait) {
  if (next_ >= keys_.size()) throw KeyScriptExhausted();
  return keys_[next_++];
}
