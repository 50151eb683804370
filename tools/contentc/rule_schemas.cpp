// The tables that carry the rules: spells, classes, races, titles, class
// changes, recipes, trophies, the built-in scores, regions and the ending.
#include "table_defs.h"

namespace contentc {
namespace {

// The field names are the keys by which spell_row and the end marker reach the values, so a rename
// has to be made in all three places.
Schema spells_schema() {
  // Spell numbers start at 1; record 0 is written as a copy of spell 1.
  Schema s{"spells", {}, 1, {}};
  s.fields = {text_field("name", 27), byte_field("school"), byte_field("level"), byte_field("cost"),
              int_field("kind"),      int_field("value"),   byte_field("heal"),  byte_field("food")};
  return s;
}

// The calls follow the order of the struct's members, as the designated initializers demand.
// Values are fetched by name, so the schema may list its fields in another order. The spell's
// number comes from the caller, not from the record.
std::string spell_row(const Record& r, std::size_t number) {
  return Init()
      .field("heal", num_of(r, "heal"))
      .field("food", num_of(r, "food"))
      .field("pad", "{}")
      .field("kind", num_of(r, "kind"))
      .field("value", num_of(r, "value"))
      .field("school", num_of(r, "school"))
      .field("number", std::to_string(number))
      .field("level", num_of(r, "level"))
      .field("cost", num_of(r, "cost"))
      .field("name", str_of(r, "name"))
      .str();
}

std::string emit_spells(const std::vector<Record>& records, TextPool&) {
  // Besides the spells, the marker needs a number too: 254 spells take 1..254 and leave 255, the
  // last value of a byte, for the marker.
  check_capacity(records, 254, "spells: the spell number is a byte");
  std::vector<std::string> rows;
  // The copy in row 0 keeps each spell's number equal to its index. Three spells give rows 0 to 3,
  // with the marker at index 4. Without any spell there is nothing to copy, and the marker stands
  // alone with number 0.
  if (!records.empty()) rows.push_back(spell_row(records[0], 0));
  for (std::size_t i = 0; i < records.size(); ++i) rows.push_back(spell_row(records[i], i + 1));
  // School 99 and level 255 match no class, so a walk that reaches the
  // marker never offers it.
  Record end = default_record(spells_schema(), {});
  end.set_num("kind", 999);
  end.set_num("school", 99);
  end.set_num("level", 255);
  end.set_text("name", "EOL");
  // rows.size() is read before the push, so the marker's number is its own index.
  rows.push_back(spell_row(end, rows.size()));
  return marked_table("Spell", "spells", rows);
}

// The list lengths given here are repeated in class_row, and the two have to change together.
Schema classes_schema() {
  Schema s{"classes", {}, 0, {}};
  s.fields = {text_field("name", 10),      real_field("first_step"),   real_field("step_factor"),
              list_field("start_slots", 4), list_field("start_items", 4), int_field("hit_points"),
              int_field("start_mana"),     int_field("first_spell_level"), list_field("bonus_skills", 3),
              int_field("bonus_skill_level"), list_field("start_skills", 4), list_field("start_skill_levels", 4),
              int_field("flags"),          int_field("group"),         list_field("levelup_skills", 4),
              int_field("spell_school"),   int_field("regen_bonus"),   int_field("favoured_weapon")};
  return s;
}

// The name is written as a reference into the text pool, not as characters. The empty braces for
// `reserved` leave it zeroed, and it is named at all only to show its place in the struct's order.
std::string class_row(const Record& r, TextPool& pool) {
  return Init()
      .field("name", ref_of(r, "name", pool))
      .field("reserved", "{}")
      .field("first_step", real_of(r, "first_step"))
      .field("step_factor", real_of(r, "step_factor"))
      .field("start_slots", list_of(r, "start_slots", 4))
      .field("start_items", list_of(r, "start_items", 4))
      .field("hit_points", num_of(r, "hit_points"))
      .field("start_mana", num_of(r, "start_mana"))
      .field("first_spell_level", num_of(r, "first_spell_level"))
      .field("bonus_skills", list_of(r, "bonus_skills", 3))
      .field("bonus_skill_level", num_of(r, "bonus_skill_level"))
      .field("start_skills", list_of(r, "start_skills", 4))
      .field("start_skill_levels", list_of(r, "start_skill_levels", 4))
      .field("flags", num_of(r, "flags"))
      .field("group", num_of(r, "group"))
      .field("levelup_skills", list_of(r, "levelup_skills", 4))
      .field("spell_school", num_of(r, "spell_school"))
      .field("regen_bonus", num_of(r, "regen_bonus"))
      .field("favoured_weapon", num_of(r, "favoured_weapon"))
      .str();
}

// A table of fixed size: the records, then default records to fill it.
std::string fixed_table(const std::string& decl, const Schema& schema, const std::vector<Record>& records,
                        std::size_t size, const std::function<std::string(const Record&)>& row) {
  // The loop below stops at `size`, so surplus records would otherwise vanish from the table
  // without a word.
  check_capacity(records, size, schema.table);
  std::string out = "const " + decl + " = {\n";
  // Filler rows pass through the same row function as real ones, so they have the same form: three
  // races in a table of five leave indexes 3 and 4 with default values. Records keep their order,
  // and a record's position in the content is its index in the table.
  for (std::size_t i = 0; i < size; ++i)
    out += "    " + row(i < records.size() ? records[i] : default_record(schema, {})) + ",\n";
  return out + "};\n\n";
}

std::string emit_classes(const std::vector<Record>& records, TextPool& pool) {
  // The size stands twice, in the declaration text and as the count of rows. A smaller count would
  // leave zeroed entries in place of default records, and a larger one would not compile.
  return fixed_table("ClassRecord classes[12]", classes_schema(), records, 12,
                     [&](const Record& r) { return class_row(r, pool); });
}

Schema races_schema() {
  Schema s{"races", {}, 0, {}};
  s.fields = {text_field("name", 10), list_field("mod", 6)};
  return s;
}

// A race's place among the records becomes its index in the array, so inserting one in the middle
// moves all later ones.
std::string emit_races(const std::vector<Record>& records, TextPool& pool) {
  return fixed_table("Race races[5]", races_schema(), records, 5, [&](const Record& r) {
    return Init().field("name", ref_of(r, "name", pool)).field("mod", list_of(r, "mod", 6)).str();
  });
}

Schema titles_schema() {
  Schema s{"titles", {}, 0, {}};
  FieldSpec female = text_field("female", 25);
  female.same_as = "male";
  s.fields = {int_field("class_id"), int_field("lowest_level"), text_field("male", 25), female};
  return s;
}

std::string emit_titles(const std::vector<Record>& records, TextPool& pool) {
  // Takes plain values instead of a record, so the closing row can be built by the same code
  // without inventing a record for it.
  auto row = [&](long long class_id, long long level, const std::string& male, const std::string& female) {
    return Init()
        .field("class_id", int_literal(class_id))
        .field("lowest_level", int_literal(level))
        .field("male", std::to_string(pool.add(male)))
        .field("female", std::to_string(pool.add(female)))
        .str();
  };
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(row(r.num("class_id"), r.num("lowest_level"), r.text("male"), r.text("female")));
  // Class 99 closes the table. Its two empty texts add nothing to the pool, since the empty text
  // is already there as reference 0.
  rows.push_back(row(99, 0, "", ""));
  return marked_table("Title", "titles", rows);
}

// These rows hold numbers alone, so the pool stays unused; the parameter is there because all
// emitters are called with the same arguments.
std::string emit_class_changes(const std::vector<Record>& records, TextPool&) {
  auto row = [](long long from, long long level, long long to) {
    return Init().field("from", int_literal(from)).field("lowest_level", int_literal(level)).field("to", int_literal(to)).str();
  };
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(row(r.num("from"), r.num("lowest_level"), r.num("to")));
  // The closing row follows the convention of the titles, with 99 in the class column.
  rows.push_back(row(99, 0, 0));
  return marked_table("ClassChange", "class_changes", rows);
}

std::string emit_recipes(const std::vector<Record>& records, TextPool&) {
  // Ingredients are padded to ten entries: 3 and 8 become 3, 8 and eight zeros. The closing row
  // passes an empty list and so gets ten zeros.
  auto row = [](long long result, long long tool, const std::vector<long long>& ingredients) {
    return Init()
        .field("result", int_literal(result))
        .field("tool", int_literal(tool))
        .field("ingredients", list_literal(ingredients, 10))
        .str();
  };
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(row(r.num("result"), r.num("tool"), r.list("ingredients")));
  // The marker carries 999 in both columns, so a search by result and one by tool can each
  // recognise the end.
  rows.push_back(row(999, 999, {}));
  return marked_table("Recipe", "recipes", rows);
}

std::string emit_trophies(const std::vector<Record>& records, TextPool&) {
  // Unlike the titles, a trophy holds its name and description as string literals inside the row,
  // so they take no place in the pool. The list p is filled up with zeros to eight entries.
  auto row = [](long long kind, const std::vector<long long>& p, const std::string& name, const std::string& text) {
    return Init()
        .field("kind", int_literal(kind))
        .field("p", list_literal(p, 8))
        .field("name", string_literal(name))
        .field("description", string_literal(text))
        .str();
  };
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(row(r.num("kind"), r.list("p"), r.text("name"), r.text("description")));
  // The end can be told by the kind 999 or by the name; the eight numbers are all zero.
  rows.push_back(row(999, {}, "EOL", ""));
  return marked_table("Trophy", "trophies", rows);
}

Schema scores_schema() {
  Schema s{"default_scores", {}, 0, {}};
  s.fields = {text_field("name", 32), text_field("title", 32), real_field("exp")};
  return s;
}

// Twelve entries are always written: if the content has fewer, default records fill the rest. Name
// and title go through the pool, so a title shared by several scores is stored once.
std::string emit_default_scores(const std::vector<Record>& records, TextPool& pool) {
  return fixed_table("DefaultScore default_scores[12]", scores_schema(), records, 12, [&](const Record& r) {
    return Init()
        .field("name", ref_of(r, "name", pool))
        .field("title", ref_of(r, "title", pool))
        .field("exp", real_of(r, "exp"))
        .str();
  });
}

std::string emit_regions(const std::vector<Record>& records, TextPool&) {
  // One row fewer than the array has, so the thirteenth is always empty.
  check_capacity(records, 12, "regions");
  std::string out = "const char regions[13][33] = {\n";
  // Each row is a char array of 33, which leaves 32 bytes beside the closing zero; a longer name
  // would not compile. Rows past the last record are written as empty strings.
  for (std::size_t i = 0; i < 13; ++i) out += "    " + string_literal(i < records.size() ? records[i].text("name") : "") + ",\n";
  return out + "};\n\n";
}

std::string emit_end_text(const std::vector<Record>& records, TextPool& pool) {
  check_capacity(records, 15, "lines of the ending: the closing \"_END_\" needs the sixteenth");
  std::string out = "const TextRef end_text[16] = {";
  for (const Record& r : records) out += ref_of(r, "line", pool) + ", ";
  // The marker comes directly after the last line. With four lines it stands at index 4, and C++
  // sets indexes 5 to 15 to zero, the reference of the empty text.
  out += std::to_string(pool.add("_END_"));
  return out + "};\n\n";
}

// Covers tables that need only a name and a list of fields; the last two members get the same
// values as in the other schemas here that have no special numbering.
Schema simple_schema(const std::string& table, std::vector<FieldSpec> fields) {
  return Schema{table, std::move(fields), 0, {}};
}

}  // namespace

// Pairs each schema with the function that writes its table. The emitters look values up by the
// field names given in the schema, so the two halves of a pair have to agree. The order here is
// also the order of the tables in the output and of their texts in the pool.
std::vector<TableDef> rule_table_defs() {
  return {
      {spells_schema(), emit_spells},
      {classes_schema(), emit_classes},
      {races_schema(), emit_races},
      {titles_schema(), emit_titles},
      {simple_schema("class_changes", {int_field("from"), int_field("lowest_level"), int_field("to")}),
       emit_class_changes},
      {simple_schema("recipes", {int_field("result"), int_field("tool"), list_field("ingredients", 10)}), emit_recipes},
      {simple_schema("trophies", {int_field("kind"), list_field("p", 8), text_field("name", 31),
                                  text_field("description", 127)}),
       emit_trophies},
      {scores_schema(), emit_default_scores},
      {simple_schema("regions", {text_field("name", 30)}), emit_regions},
      {simple_schema("end_text", {text_field("line", 80)}), emit_end_text},
  };
}

}  // namespace contentc
