/*
 * Lets a result page have its design checked when F2 is pressed. An OfferedCheck gathers the
 * page's inputs and results under the names the checker uses and hangs them on the session;
 * WaitPageKey looks there while it waits for a key and, on F2, has the report laid out as lines
 * and shown over the page. The values follow what the page prints, standard parts or rounded
 * figures, so the verdict is on those and not on the exact results. The session holds only a
 * pointer, so an OfferedCheck must stay alive for as long as its page waits for keys.
 */
#include "toolkit/check_box.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "check/checks.h"
#include "console/console.h"
#include "console/keys.h"
#include "toolkit/units.h"

namespace {

// Three significant digits, as the active pages print the parts they do not
// move to a standard value.
double ThreeDigits(double x) {
  // Zero, negatives and NaN have no usable logarithm and come back unchanged; the negated
  // comparison is what catches NaN.
  if (!(x > 0) || !std::isfinite(x)) return x;
  // For 12345 the logarithm's floor is 4, so the scale is 100, and 123.45 rounds to 123 and gives
  // 12300.
  const double scale = std::pow(10.0, std::floor(std::log10(x)) - 2);
  return std::floor(x / scale + 0.5) * scale;
}

std::string Upper(std::string text) {
  // std::toupper is undefined for negative values, hence the cast to unsigned char.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// Four significant digits with an SI prefix: "592.3 Hz", "1 kHz".
std::string Shown(double v, const std::string& unit) {
  if (!std::isfinite(v)) return "none";
  // Other units are printed without a prefix, and so is zero, which would otherwise run down to
  // the smallest step.
  const bool scaled = unit == "Hz" || unit == "s" || unit == "V" || unit == "ohm" || unit == "F" || unit == "H";
  const char* prefix = "";
  double x = v;
  if (scaled && v != 0) {
    static constexpr struct {
      const char* text;
      double scale;
    } kSteps[] = {{"G", 1e9}, {"M", 1e6}, {"k", 1e3}, {"", 1}, {"m", 1e-3}, {"u", 1e-6}, {"n", 1e-9}, {"p", 1e-12}};
    for (const auto& step : kSteps) {
      prefix = step.text;
      x = v / step.scale;
      // The limit lies just under 1 because %.4g would round 999.96 up to 1000; this way it shows
      // as "1 kHz" and not "1000 Hz". Values below every step keep the last prefix, "p".
      if (std::fabs(v) >= step.scale * 0.99995) break;
    }
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.4g", x);
  std::string text = buf;
  if (!unit.empty()) text += " " + std::string(prefix) + unit;
  return text;
}

// The words of `text` in lines of at most `width` characters.
std::vector<std::string> Wrap(const std::string& text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    // A word longer than a whole line is cut to `width`, so no line exceeds the limit.
    line += (line.empty() ? "" : " ") + word.substr(0, width);
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The text cut or padded to `width` characters.
std::string Fit(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

// The session gets the address of a member of this object. The earlier pointer is saved first, so
// that an inner page can offer its own check and the outer offer returns afterwards.
OfferedCheck::OfferedCheck(Session& s, int code, check::Values values)
    : s_(s), offer_{code, std::move(values)}, previous_(s.checkOffer) {
  s_.checkOffer = &offer_;
}

// Offers nothing when the code has no check or the result failed; whatever offer stood before then
// stays in place.
OfferedCheck::OfferedCheck(Session& s, int code, const Inputs& in, const Result& result)
    : s_(s), offer_{code, {}}, previous_(s.checkOffer) {
  if (const auto values = CheckValuesFor(code, in, result); values && result.Ok()) {
    offer_.values = *values;
    s_.checkOffer = &offer_;
  }
}

// Offers must end in the reverse order of their making, or an older pointer would be put back over
// a newer one.
OfferedCheck::~OfferedCheck() { s_.checkOffer = previous_; }

// Works in microfarads, as CapUnits expects, and then turns the shown number and unit back into
// farads, so the check sees the value after the page's own conversion.
double PrintedCapacitance(double farads) {
  Single v = Store(farads * 1e6);
  std::string unit;
  CapUnits(v, unit);
  return InBaseUnits(v, unit);
}

double PrintedInductance(double henries) {
  Single v = Store(henries);
  std::string unit;
  IndUnits(v, unit);
  return InBaseUnits(v, unit);
}

// Spaces and case are dropped before the lookup, so 4.7 with " uF" matches "uf" and gives 4.7e-6.
// A word missing from the table leaves the number unscaled, so a new unit spelling needs a row
// here.
double InBaseUnits(double shown, std::string_view unitWord) {
  std::string word;
  for (char ch : unitWord)
    if (ch != ' ') word += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  static constexpr struct {
    const char* word;
    double scale;
  } kWords[] = {{"ohms", 1},          {"ohm", 1},       {"kilohms", 1e3},      {"kohm", 1e3},
                {"kohms", 1e3},       {"megohms", 1e6}, {"microfarads", 1e-6}, {"nanofarads", 1e-9},
                {"nanofarad.", 1e-9}, {"ufd", 1e-6},    {"nfd", 1e-9},         {"pfd", 1e-12},
                {"uf", 1e-6},         {"h", 1},         {"mh", 1e-3},          {"uh", 1e-6}};
  for (const auto& w : kWords)
    if (word == w.word) return shown * w.scale;
  return shown;
}

// The keys are case-sensitive and differ between designs: codes 1 to 14 pass "fc", code 27 passes
// "FC". No value means the design has no check.
std::optional<check::Values> CheckValuesFor(int code, const Inputs& in, const Result& r) {
  check::Values v;
  if (code >= 1 && code <= 14) {
    v["R"] = in.Get("r");
    // Which frequencies exist depends on the filter, so only those entered are passed on.
    for (const char* f : {"fc", "finf", "f1", "f2"})
      if (in.Has(f)) v[f] = in.Get(f);
    for (const Output& o : r.outputs)
      v[Upper(o.name)] = o.name[0] == 'c' ? PrintedCapacitance(o.Built()) : PrintedInductance(o.Built());
    return v;
  }
  switch (code) {
    case 27: {
      // C2 and R4 as the page prints them: three significant digits.
      v = {{"FC", in.Get("fc")},
           {"K", in.Get("k")},
           {"D", in.Get("d")},
           {"C1", r.Value("c1")},
           {"C2", ThreeDigits(r.Value("c2"))},
           {"R4", ThreeDigits(r.Value("r4"))}};
      for (const char* part : {"r1", "r2", "r3"}) v[Upper(part)] = r.Standard(part);
      return v;
    }
    case 21:
      return check::Values{{"F0", in.Get("f0")},
                           {"BW", in.Get("bw")},
                           {"C1", r.Value("c1")},
                           {"C2", r.Value("c2")},
                           {"R1", r.Standard("r1")},
                           {"R2", r.Standard("r2")},
                           {"R3", r.Standard("r3")},
                           {"R4", ThreeDigits(r.Value("r4"))},
                           {"R5", ThreeDigits(r.Value("r5"))}};
    case 24:
      return check::Values{{"F0", in.Get("f0")},     {"BW", in.Get("bw")},     {"R1", r.Standard("r1")},
                           {"R2", r.Standard("r2")}, {"RF", r.Standard("rf")}, {"R", r.Standard("r")},
                           {"C", r.Value("c")}};
    case 31:
    case 32:
    case 33:
      return check::Values{{"Vo", in.Get("vo")}, {"Vr", in.Get("vr")},  {"Vp", in.Get("vp")},
                           {"VL", in.Get("vl")}, {"VN", in.Get("vn")},  {"VH", in.Get("vh")},
                           {"I", in.Get("i")},   {"Vs", r.Value("vs")}, {"C", r.Value("c")}};
    case 34:
      return check::Values{{"Vac", in.Get("vac")},
                           {"Vdc", in.Get("vdc")},
                           {"f", in.Get("f")},
                           {"RL", in.Get("rl")},
                           {"C", r.Value("c")}};
    case 35:
      return check::Values{{"Vu", in.Get("vu")}, {"Vd", in.Get("vd")}, {"Vl", in.Get("vl")},
                           {"I", in.Get("i")},   {"Cs", in.Get("cs")}, {"t", r.Value("t")}};
    // The check wants 1 for silicon and 0 otherwise, not the place in the menu. A missing type
    // counts as silicon.
    case 50:
      // The type is the choice's place: 1 silicon, 2 germanium.
      return check::Values{{"type", in.Get("type", 1) == 1 ? 1 : 0},
                           {"T1", in.Get("t1")},
                           {"T2", in.Get("t2")},
                           {"Bmin", in.Get("bmin")},
                           {"Bmax", in.Get("bmax")},
                           {"Vcc", in.Get("vcc")},
                           {"Vce", in.Get("vce")},
                           {"Icbo", in.Get("icbo")},
                           {"Imin", in.Get("imin")},
                           {"Imax", in.Get("imax")},
                           {"R1", r.Standard("r1")},
                           {"R2", r.Standard("r2")},
                           {"R3", r.Standard("r3")},
                           {"R4", r.Standard("r4")}};
    case 41:
    case 42:
      v = {{"G", in.Get("gain")}, {"GBW", in.Get("gbw")}, {"R1", r.Standard("r1")}, {"R2", r.Standard("r2")}};
      // Only code 41 has a third resistor.
      if (code == 41) v["R3"] = r.Standard("r3");
      return v;
    case 61:
      return check::Values{{"T", r.Value("t")}, {"C", PrintedCapacitance(r.Value("c"))}, {"R1", r.Standard("r")}};
    case 62:
      return check::Values{{"F", r.Value("f")},
                           {"D", r.Value("d")},
                           {"C", PrintedCapacitance(r.Value("c"))},
                           {"R1", r.Standard("r1")},
                           {"R2", r.Standard("r2")}};
  }
  return std::nullopt;
}

void ShowCheckBox(Session& s, const CheckOffer& offer) {
  // Built on the first F2 and kept with the offer for later presses. Empty can stand for "not
  // built yet" because CheckBoxLines returns at least its closing line.
  if (offer.box.empty()) offer.box = CheckBoxLines(offer, s.con.screen().cols);
  s.con.ShowOverlay(" Design check ", offer.box);
}

std::vector<std::string> CheckBoxLines(const CheckOffer& offer, int cols) {
  std::vector<std::string> lines;
  // Inside the console's frame, with a blank column on each side.
  const size_t width = static_cast<size_t>(std::min(cols - 6, 66));
  std::string error;
  const auto report = check::CheckDesign(offer.code, offer.values, &error);
  if (!report) {
    lines = Wrap("No check of this design: " + error + ".", width);
  } else {
    // An 80-column screen gives min(74, 66) = 66 and one line per measure. A 40-column screen
    // gives 34, too narrow for the table, so each measure takes two lines.
    const bool wide = width >= 60;
    if (wide) lines.push_back(Fit("", 27) + Fit("target", 13) + "achieved");
    for (const check::Measure& m : report->measures) {
      const std::string mark = m.rule == check::Rule::AtLeast ? ">=" : m.rule == check::Rule::AtMost ? "<=" : "";
      // Info measures are shown for their value alone, with neither target nor verdict. A target
      // without a mark is one to be met from both sides.
      const std::string target = m.rule == check::Rule::Info ? "" : mark + Shown(m.target, m.unit);
      const std::string verdict = m.rule == check::Rule::Info ? "" : check::Meets(m, m.achieved) ? "PASS" : "FAIL";
      if (wide) {
        lines.push_back(Fit(m.label, 26) + " " + Fit(target, 12) + " " + Fit(Shown(m.achieved, m.unit), 12) + " " +
                        verdict);
      } else {
        lines.push_back(m.label.substr(0, width));
        lines.push_back(Fit("  " + target, 13) + Fit(Shown(m.achieved, m.unit), 11) + verdict);
      }
    }
    if (!report->why.empty()) {
      lines.emplace_back();
      for (const std::string& w : Wrap(report->why, width)) lines.push_back(w);
    }
    lines.emplace_back();
    lines.push_back(check::Passes(*report) ? "PASS: every target within 2 % (gains 0.5 dB)"
                                           : "FAIL: a target missed by over 2 % (0.5 dB)");
  }
  lines.push_back("Any key closes this box");
  for (std::string& line : lines) {
    // Cut first and trimmed after, so that blanks left at the cut, or by an empty verdict column,
    // go as well.
    line.resize(std::min(line.size(), width));
    while (!line.empty() && line.back() == ' ') line.pop_back();
  }
  return lines;
}

std::string WaitPageKey(Session& s) {
  // The F1 box names the check key while there is a design to check.
  const KeyHelp asked = s.con.keyHelp();
  // A page that asks yes or no keeps that in its help and gains the check key; with no offer its
  // help is unchanged.
  const KeyHelp withCheck = s.checkOffer == nullptr   ? asked
                            : asked == KeyHelp::YesNo ? KeyHelp::ResultYesNo
                                                      : KeyHelp::ResultAnyKey;
  const KeyHelpScope help(s.con, withCheck);
  for (;;) {
    std::string key = s.con.WaitKey();
    // F2 is used up here only while a check is offered, and the loop then waits for the page's
    // real answer. Without an offer it is returned to the page like any other key.
    if (key == keys::Function(2) && s.checkOffer != nullptr) {
      ShowCheckBox(s, *s.checkOffer);
      continue;
    }
    return key;
  }
}
