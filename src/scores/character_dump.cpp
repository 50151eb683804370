/*
 * Builds a plain-text account by letting one function after another append its section to a single
 * string, then stores it under a file name not yet taken. The character section uses the same line
 * list as the character screen, so changes to that screen reach the dump too. The outcome is kept
 * as a notice and a colour for later display, and one switch turns the writing off altogether.
 */
#include "scores/character_dump.h"

#include <cstdio>
#include <cstring>

#include "character/experience.h"
#include "data/last_harm.h"
#include "data/safe_file.h"
#include "data/save_file.h"
#include "data/state.h"
#include "data/tables.h"
#include "frame/random.h"
#include "items/equipment.h"
#include "items/inventory.h"
#include "items/item_record.h"
#include "items/pack.h"
#include "lore/logs.h"
#include "scores/character_sheet.h"
#include "scores/statistics_screen.h"
#include "scores/trophies.h"
#include "ui/prompts.h"

namespace {

constexpr int kMaxDumpNumber = 99;  // names tried for one second before giving up
constexpr int kNoticeColor = 14;
constexpr int kFailureColor = 12;
constexpr int kStarved = 0;
constexpr int kSpellKeys = 10;  // F1..F10  // the nourishment of a character who died of hunger

// Shared by the functions below: the switch is set from outside, while the notice and its colour
// always describe the latest call to `write_character_dump`.
bool dumps_off = false;
std::string notice;
int notice_color = kNoticeColor;

// A fixed-size text field of the game state, which need not end in a NUL.
template <std::size_t N>
std::string field(const char (&text)[N]) {
  return std::string(text, strnlen(text, N));
}

std::string trimmed(std::string text) {
  // For a text of blanks alone the search finds nothing and npos + 1 wraps to 0, so the whole text
  // is erased; the next line then works on an empty string without harm.
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// A screen label without the blanks that line its colon up: "Name:".
std::string label_of(const char* screen_label) {
  std::string label = screen_label;
  // "Name   :" loses its colon here, then its blanks, and gets the colon back as "Name:". The test
  // for an empty label is needed because back() on an empty string is undefined.
  if (!label.empty() && label.back() == ':') label.pop_back();
  return trimmed(label) + ":";
}

void heading(std::string& out, const char* title) {
  out += "\n";
  out += title;
  out += "\n";
  out += std::string(std::strlen(title), '-');
  out += "\n";
}

void entry(std::string& out, const std::string& label, const std::string& value) {
  char line[160];
  // Labels are padded to 24 characters so that the values line up in a column.
  std::snprintf(line, sizeof line, "  %-24s %s\n", label.c_str(), value.c_str());
  out += line;
}

// The ending letter decides first. Among deaths hunger comes before harm, so a starved character
// who had also been wounded is still reported as dead of hunger.
std::string how_it_ended(char ending) {
  switch (ending) {
    case kEndedByWinning: return "Won the quest: Eshter is dead and the Gateway shines again.";
    case kEndedByQuitting: return "Gave up the quest.";
    default: break;
  }
  if (player.health == kStarved) return "Died of hunger.";
  if (!last_harm().empty()) return "Killed by " + last_harm() + ".";
  return "Died of wounds.";
}

void summary(std::string& out, char ending) {
  out += "Lumivar: the story of " + field(player.name) + "\n";
  // The title's fixed words with their last blank are 22 characters long, so a name of 5 is
  // underlined with 27 signs. A change to the title needs a change here.
  out += std::string(22 + field(player.name).size(), '=') + "\n";
  entry(out, "How it ended:", how_it_ended(ending));
  std::string where = field(player.place_name);
  if (player.dlevel != 0) where += ", dungeon level " + std::to_string(player.dlevel);
  entry(out, "Where:", trimmed(where));
  entry(out, "Seed of the run:", std::to_string(seed_of_run()));
}

void sheet(std::string& out) {
  heading(out, "Character");
  for (const SheetLine& line : sheet_lines()) {
    // A line the screen would show without a value is left out entirely, label included.
    if (line.value_color == kNotDrawn) continue;
    entry(out, label_of(line.label), trimmed(line.value));
  }
  heading(out, "Skills");
  for (int n = 1; n <= kSkillCount; ++n) entry(out, std::string(skill_name(n)) + ":", std::to_string(get_skill(n)));
  heading(out, "Spell keys");
  bool any = false;
  for (int n = 1; n <= kSpellKeys; ++n) {
    // A key with no spell has a NUL as its first character; if all are like that, the section says
    // "none".
    if (player.spell_key[n][0] == '\0') continue;
    out += "  " + trimmed(spell_key_line(n)) + "\n";
    any = true;
  }
  if (!any) out += "  none\n";
}

void statistics(std::string& out, long seconds_played) {
  heading(out, "Statistics");
  for (const StatisticsLine& line : statistics_lines(seconds_played)) {
    // Some statistics have no share; for them no trailing blank is added.
    const std::string value = line.share.empty() ? line.value : line.value + " " + line.share;
    entry(out, line.label, value);
  }
}

void equipment(std::string& out) {
  heading(out, "Equipment");
  bool any = false;
  for (int slot = 1; slot <= kBodySlots; ++slot) {
    const Item& item = player.inv[slot];
    // Type 0 marks an empty slot, here and in the pack below.
    if (item.type == 0) continue;
    entry(out, label_of(body_slot_label(slot)), trimmed(get_name(item)));
    any = true;
  }
  if (!any) out += "  nothing worn or held\n";
  heading(out, "Pack");
  any = false;
  for (int place = 1; place <= kPackPlaces; ++place) {
    const Item& item = player.pack[place];
    if (item.type == 0) continue;
    entry(out, std::to_string(place) + ".", trimmed(get_name(item)));
    any = true;
  }
  if (!any) out += "  empty\n";
}

void trophy_list(std::string& out) {
  heading(out, "Trophies");
  for (int i = 0; i < collected_count(); ++i)
    if (const Trophy* t = collected_trophy(i)) entry(out, field(t->name), field(t->description));
  if (collected_count() == 0) out += "  none\n";
}

void quest_log(std::string& out) {
  heading(out, "Quests");
  // A negative number means there is no quest to suggest, so it must not be used as an index into
  // `links`.
  if (const int k = suggested_quest(); k >= 0) entry(out, "Suggested quest:", field(links[k].name));
  const std::vector<int> done = completed_quests();
  for (const int k : done) entry(out, "Completed:", field(links[k].name));
  if (done.empty()) out += "  no quest completed\n";
}

void last_messages(std::string& out) {
  heading(out, "Last messages");
  for (int i = 0; i < kMessageLines; ++i) {
    const std::string line = trimmed(field(messages[i]));
    // Empty message lines are skipped, so a short history leaves no gaps in the text.
    if (!line.empty()) out += "  " + line + "\n";
  }
}

// A taken name leads on to the next number; success or any other failure ends the search at once,
// since another name would not cure it. In the failure case the error text is the one filled in by
// `write_new_file`.
DumpResult write_first_free(const std::string& text, std::time_t when) {
  DumpResult result;
  for (int number = 1; number <= kMaxDumpNumber; ++number) {
    const std::string path = dump_file_name(player.name, when, number);
    const NewFile outcome = write_new_file(path, text.data(), text.size(), &result.error);
    if (outcome == NewFile::kTaken) continue;
    if (outcome == NewFile::kWritten) {
      result.written = true;
      result.path = path;
    }
    return result;
  }
  // Reached when all 99 numbers were taken; this replaces whatever the last attempt left as its
  // error.
  result.error = "every name for it is taken";
  return result;
}

}  // namespace

std::string character_dump_text(char ending, long seconds_played) {
  std::string out;
  summary(out, ending);
  sheet(out);
  statistics(out, seconds_played);
  equipment(out);
  trophy_list(out);
  quest_log(out);
  last_messages(out);
  return out;
}

std::string dump_file_name(const char* character_name, std::time_t when, int number) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = file_name_base(character_name) + "-" + stamp;
  // Number 1 adds nothing, while 3 puts "-3" between the time and ".txt".
  if (number > 1) name += "-" + std::to_string(number);
  return name + ".txt";
}

DumpResult write_character_dump(char ending, long seconds_played, std::time_t when) {
  // Cleared before the switch is tested, so a run without dumps cannot show the notice of an
  // earlier one.
  notice.clear();
  // The empty result has `written` false and no error, which is how a caller tells a dump that was
  // not due from one that failed.
  if (dumps_off) return {};
  DumpResult result = write_first_free(character_dump_text(ending, seconds_played), when);
  if (result.written) {
    notice = "Character dump written to " + result.path;
    notice_color = kNoticeColor;
  } else {
    notice = "No character dump was written: " + result.error;
    notice_color = kFailureColor;
  }
  return result;
}

void write_no_character_dumps(bool none) { dumps_off = none; }

// Returns a reference to the stored text, so what the caller holds changes with the next dump;
// copy it to keep it.
const std::string& character_dump_notice() { return notice; }

int character_dump_notice_color() { return notice_color; }
