// Effects that put a text before the character: lore and information on the
// scroll, the beacon guide and the library computer.
#include <algorithm>
#include <cstring>

#include "character/experience.h"
#include "data/state.h"
#include "data/table_counts.h"
#include "data/tables.h"
#include "frame/console.h"
#include "frame/random.h"
#include "lore/reading.h"
#include "lore/scroll.h"
#include "magic/effect_list.h"
#include "ui/prompts.h"
#include "view/map_display.h"

namespace {

constexpr int kTextDraws = 1000;
constexpr byte kRead = 255;
constexpr int kTextSize = sizeof(TextRecord::text);
constexpr int kSearchSize = 36;
constexpr int kShortestSearch = 5;

// Bundles what the drawing and reading helpers need, so that they serve both kinds of text. `seen`
// points into the player's record: a mark made through it changes the character directly.
struct TextTable {
  const TextRecord* records;
  int count;
  byte* seen;
  int skill;  // practised by reading
};

TextTable lore_table() {
  // The smaller of the two counts bounds every index, so a table with fewer records than the
  // constant is not read past its end.
  return {lore, std::min(NO_OF_LORE, lore_records), player.lore_seen, kSkillLore};
}
TextTable gen_table() {
  return {gen, std::min(NO_OF_GENS, gen_records), player.gen_seen, kSkillLanguage};
}

// Region 0 marks a text that fits everywhere; any other value must equal the current land_map.
bool of_this_region(const TextRecord& t) {
  return t.region == 0 || t.region == player.land_map;
}

// A record drawn at random among those `fits` accepts; -1 when none does.
template <typename Fits>
int draw_text(const TextTable& table, Fits fits) {
  // An empty table gives the same -1 as a draw without a match, so callers need only test for a
  // negative result.
  if (table.count <= 0) return -1;
  return draw_fitting(table.count, kTextDraws, [&](int r) { return fits(table.records[r]); });
}

// The scroll over the saved screen: the text, readable or scrambled.
void show_on_scroll(const char* text, bool readable) {
  // scramble_text works in place, so the text is copied to spare the table. strncpy adds no
  // terminator when the text fills its field, hence the extra byte.
  char copy[kTextSize + 1];
  std::strncpy(copy, text, kTextSize);
  copy[kTextSize] = '\0';
  if (!readable) scramble_text(copy);
  saveScreen();
  display_scroll();
  setcolor(0);
  show_message(copy);
  readkey();
  restoreScreen();
}

// Reads record r when `readable`: marked read and the skill practised.
void read_record(const TextTable& table, int r, bool readable) {
  // An unreadable text is still shown, but scrambled, and it earns neither a mark nor practice.
  if (readable) {
    table.seen[r] = kRead;
    add_skill(table.skill, 1);
  }
  show_on_scroll(table.records[r].text, readable);
}

void read_gen_text(int chance_base, bool always) {
  const TextTable table = gen_table();
  // The draw ignores the seen marks, so a text already read can come up again.
  const int r = draw_text(table, of_this_region);
  if (r < 0) return;
  // With language skill 4 and a base of 49 the limit is 69, so draws of 0 to 69 succeed, 70 in
  // 100. `always` is tested first and makes the roll unnecessary.
  const bool readable = always || u_random(100) <= 5 * get_skill(kSkillLanguage) + chance_base ||
                        player.effect[kReadLanguages] > 0;
  read_record(table, r, readable);
}

void write_colored(int column, int row, int color, const char* text) {
  textcolor(color);
  write_at(column, row, text);
}

// A line of at least five characters, asked until it has them; false when
// the player leaves the question with Escape.
bool ask_search(char* line) {
  // Four characters bring the question back, five are accepted; Escape is the only other way out.
  do {
    write_colored(10, 9, 9, "Enter Search String (5 chars min.) ? ");
    if (!read_line_or_escape(line, kSearchSize)) return false;
  } while (std::strlen(line) < kShortestSearch);
  return true;
}

void search_library(char source) {
  char line[kSearchSize + 1] = {};
  if (!ask_search(line)) return;
  // Both finders number their records from 1 and return 0 when there is nothing to show. The seen
  // array therefore takes n - 1, while display_msg takes n itself.
  const int n = source == 'L' ? find_lore(line) : find_gen(line);
  if (n == 0) {
    // The trailing blanks wipe typed characters left behind the question on the same row.
    write_colored(10, 9, 12, "You have all the knowledge on that subject         ");
    delay(1000);
    return;
  }
  (source == 'L' ? player.lore_seen : player.gen_seen)[n - 1] = kRead;
  display_msg(n, source);
}

}  // namespace

namespace effects {

void lore_text() {
  const TextTable table = lore_table();
  const int r = draw_text(table, [](const TextRecord& t) {
    // Wider than of_this_region: a text of region 40 can turn up anywhere, one of region 95 only
    // where land_map is 95.
    return t.region <= 89 || t.region == player.land_map;
  });
  if (r < 0) return;
  // Language skill decides whether the text can be read, though reading it practises the lore
  // skill. At skill 6 the limit is 54, which gives 55 in 100.
  const bool readable = u_random(100) <= 5 * get_skill(kSkillLanguage) + 24 ||
                        player.effect[kReadLore] > 0;
  read_record(table, r, readable);
}

void information() { read_gen_text(49, false); }
// The base of 0 has no effect here, since `always` makes the text readable.
void plain_information() { read_gen_text(0, true); }

// There is no test of readability, so the text is always marked and the skill practised. It is
// shown by display_msg, which counts from 1, so record 0 is passed as 1.
void local_lore() {
  const TextTable table = lore_table();
  const int r = draw_text(table, of_this_region);
  if (r < 0) return;
  table.seen[r] = kRead;
  add_skill(kSkillLore, 1);
  display_msg(r + 1, 'L');
}

void knowledge() {
  // Marks both tables up to their bounded counts. No text is shown and no skill is practised.
  const TextTable lore_texts = lore_table(), gen_texts = gen_table();
  for (int r = 0; r < lore_texts.count; ++r) lore_texts.seen[r] = kRead;
  for (int r = 0; r < gen_texts.count; ++r) gen_texts.seen[r] = kRead;
  msg("You feel enlightened", 15);
}

void beacon_guide() {
  static const char* const kGuide[] = {
      "TARDIS units only work in the Upland areas.  They do not work in dungeons",
      "or towns",
      "",
      "The TARDIS can be programmed for up to 10 destination points",
      "To program a TARDIS, manually go to the destination to be programmed, then",
      "press the F-key you wish to store that destination under.  You will be",
      "prompted for a description so you can later identify the destinations",
      "",
      "To go to a pre-programmed destination press <SHIFT> and the F-key holding",
      "the destination that you wish to go to.",
      "",
      "The <T>ardis log command will give you a list of all programmed destinations",
  };
  textmode(0);
  write_colored(29, 1, 14, "TARDIS Operators Guide");
  // The 12 lines fill rows 3 to 14. The guide can grow to 21 lines before it runs into the key
  // prompt on row 24.
  int row = 3;
  for (const char* line : kGuide) write_colored(1, row++, 2, line);
  write_colored(28, 24, 11, "Press any key to continue");
  readkey();
  show_screen();
}

void library_computer() {
  for (;;) {
    // The menu is drawn afresh on each pass, which clears what a search left behind. A key without
    // a meaning simply leads back here.
    textmode(0);
    write_colored(27, 1, 11, "Ostrevan Computer IBM Clone");
    write_colored(10, 5, 14, "Search for <L>ore, or <G>eneral Information ? (Q to quit)");
    const int key = readkey();
    if (key == 'Q' || key == 'q') break;
    if (key == 'L' || key == 'l') search_library('L');
    if (key == 'G' || key == 'g') search_library('G');
  }
  // The loop leaves the display in text mode, so the game screen has to be rebuilt before
  // returning.
  show_screen();
}

}  // namespace effects
