/*
 * Keeps solver inputs and outputs as name-value vectors in insertion order, searched linearly. Set
 * and SetList replace an existing name in place, but scalars and lists are separate stores, so one
 * name can be in both. Result appends without looking for duplicates, and Find returns the first
 * match.
 */
#include "toolkit/solve.h"

namespace {

// Deduces a const or a mutable vector, so one search serves the setters and the const readers;
// end() means absent.
template <typename Pairs>
auto FindIn(Pairs& pairs, std::string_view name) {
  auto it = pairs.begin();
  for (; it != pairs.end(); ++it)
    if (it->first == name) break;
  return it;
}

}  // namespace

void Inputs::Set(std::string_view name, double value) {
  auto it = FindIn(scalars_, name);
  if (it != scalars_.end()) {
    it->second = value;
  } else {
    scalars_.emplace_back(std::string(name), value);
  }
}

void Inputs::SetList(std::string_view name, std::vector<double> values) {
  auto it = FindIn(lists_, name);
  if (it != lists_.end()) {
    it->second = std::move(values);
  } else {
    lists_.emplace_back(std::string(name), std::move(values));
  }
}

// Clears the name from both stores, since either may hold it.
void Inputs::Erase(std::string_view name) {
  auto it = FindIn(scalars_, name);
  if (it != scalars_.end()) scalars_.erase(it);
  auto list = FindIn(lists_, name);
  if (list != lists_.end()) lists_.erase(list);
}

bool Inputs::Has(std::string_view name) const {
  return FindIn(scalars_, name) != scalars_.end() || FindIn(lists_, name) != lists_.end();
}

double Inputs::Get(std::string_view name, double fallback) const {
  auto it = FindIn(scalars_, name);
  return it != scalars_.end() ? it->second : fallback;
}

// The empty list is static so that the returned reference outlives the call.
const std::vector<double>& Inputs::List(std::string_view name) const {
  static const std::vector<double> kNone;
  auto it = FindIn(lists_, name);
  return it != lists_.end() ? it->second : kNone;
}

std::vector<std::string> Inputs::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : scalars_) names.push_back(name);
  for (const auto& [name, values] : lists_) names.push_back(name);
  return names;
}

Result Result::Refuse(std::string_view input, std::string_view reason) {
  Result r;
  r.status = Status::Refused;
  r.input = input;
  r.reason = reason;
  return r;
}

Result& Result::Add(std::string_view name, double value) {
  outputs.push_back(Output{std::string(name), value});
  return *this;
}

Result& Result::AddSnapped(std::string_view name, double exact, double standard) {
  outputs.push_back(Output{std::string(name), exact, standard});
  return *this;
}

// The pointer aims into `outputs`, so a later Add can invalidate it.
const Output* Result::Find(std::string_view name) const {
  for (const Output& o : outputs)
    if (o.name == name) return &o;
  return nullptr;
}

double Result::Value(std::string_view name) const {
  const Output* o = Find(name);
  return o ? o->exact : std::numeric_limits<double>::quiet_NaN();
}

// Built() picks the value: exact 4800 snapped to 4700 gives 4700, unsnapped 4800.
double Result::Standard(std::string_view name) const {
  const Output* o = Find(name);
  return o ? o->Built() : std::numeric_limits<double>::quiet_NaN();
}
