// The large world tables: item and creature templates, texts, places,
// shops, houses, harbours, sprites and given names.
#include "table_defs.h"

namespace contentc {
namespace {

// Fields left out of a line are 0 or empty, except charges, which is -1. Enchantments and sockets
// take up to three numbers each.
Schema objects_schema() {
  Schema s{"objects", {}, 0, {}};
  s.fields = {int_field("link"),         int_field("type"),       int_field("heal"),
              int_field("nourish"),      byte_field("effect_class"), int_field("effect_number"),
              int_field("month"),        byte_field("weight"),    real_field("cost"),
              int_field("level"),        int_field("power"),      int_field("sprite"),
              int_field("rarity"),       int_field("plus"),       int_field("charges", "-1"),
              real_field("cost_per_unit"), text_field("name", 35), list_field("enchantments", 3),
              list_field("sockets", 3)};
  return s;
}

// Writes one record as an initializer of an Item. The counts come from the lists as read, while
// the lists themselves are written for 3 slots: enchantments=4,7 gives enchant_count 2. A number
// added to the limits in objects_schema needs the same change here.
std::string item_row(const Record& r) {
  return Init()
      .field("link", num_of(r, "link"))
      .field("type", num_of(r, "type"))
      .field("heal", num_of(r, "heal"))
      .field("nourish", num_of(r, "nourish"))
      .field("effect_class", num_of(r, "effect_class"))
      .field("pad1", "{}")
      .field("effect_number", num_of(r, "effect_number"))
      .field("month", num_of(r, "month"))
      .field("weight", num_of(r, "weight"))
      .field("pad2", "{}")
      .field("cost", real_of(r, "cost"))
      .field("level", num_of(r, "level"))
      .field("power", num_of(r, "power"))
      .field("sprite", num_of(r, "sprite"))
      .field("rarity", num_of(r, "rarity"))
      .field("plus", num_of(r, "plus"))
      .field("charges", num_of(r, "charges"))
      .field("cost_per_unit", real_of(r, "cost_per_unit"))
      .field("name", str_of(r, "name"))
      .field("enchant_count", std::to_string(r.list("enchantments").size()))
      .field("enchantments", list_of(r, "enchantments", 3))
      .field("socket_count", std::to_string(r.list("sockets").size()))
      .field("sockets", list_of(r, "sockets", 3))
      .field("reserved", "0")
      .str();
}

std::string emit_objects(const std::vector<Record>& records, TextPool&) {
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(item_row(r));
  // The marker is never placed or sold: level 0 and no finding weight.
  Record end = default_record(objects_schema(), {});
  // Setters write straight into the values, with no parsing or range check. The other fields keep
  // the schema's defaults, so the marker has charges -1.
  end.set_num("type", 999);
  end.set_text("name", "EOL");
  rows.push_back(item_row(end));
  return marked_table("Item", "objects", rows);
}

// A monster that doesn't say otherwise gets service 255 and under 7; the other defaults are 0 or
// empty.
Schema monsters_schema() {
  Schema s{"monsters", {}, 0, {}};
  s.fields = {text_field("name", 15), int_field("speed"),      int_field("hp"),
              int_field("missile"),   int_field("level"),      int_field("damage"),
              int_field("defence"),   real_field("exp"),       real_field("exp_per_hp"),
              byte_field("attack_kind"), int_field("sprite"),  int_field("service", "255"),
              int_field("under", "7")};
  return s;
}

// `number` is the row's index in the table, not something read from the record, so inserting a
// monster renumbers those after it. The sleep, fear, dazzled, confused and poison members start at
// 0 and can't be set from content.
std::string creature_row(const Record& r, std::size_t position) {
  return Init()
      .field("speed", num_of(r, "speed"))
      .field("number", std::to_string(position))
      .field("hp", num_of(r, "hp"))
      .field("missile", num_of(r, "missile"))
      .field("level", num_of(r, "level"))
      .field("damage", num_of(r, "damage"))
      .field("defence", num_of(r, "defence"))
      .field("reserved1", "0")
      .field("exp", real_of(r, "exp"))
      .field("exp_per_hp", real_of(r, "exp_per_hp"))
      .field("attack_kind", num_of(r, "attack_kind"))
      .field("pad", "{}")
      .field("sprite", num_of(r, "sprite"))
      .field("name", str_of(r, "name"))
      .field("service", num_of(r, "service"))
      .field("sleep", "0")
      .field("fear", "0")
      .field("dazzled", "0")
      .field("confused", "0")
      .field("poison", "0")
      .field("under", num_of(r, "under"))
      .field("reserved2", "0")
      .str();
}

std::string emit_monsters(const std::vector<Record>& records, TextPool&) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < records.size(); ++i) rows.push_back(creature_row(records[i], i));
  Record end = default_record(monsters_schema(), {});
  end.set_num("speed", 999);
  end.set_text("name", "EOL");
  // The marker continues the numbering: after records 0 to 2 it is number 3.
  rows.push_back(creature_row(end, records.size()));
  return marked_table("Creature", "monsters", rows);
}

// Describes only the '@' header line. The text itself is added to the record by read_text_files,
// which is why no text field appears here.
Schema text_schema(const std::string& table) {
  Schema s{table, {}, 0, {}};
  FieldSpec region = byte_field("region");
  region.max = 98;  // a larger region byte would end the table
  s.fields = {int_field("number"), region};
  return s;
}

// Takes plain values instead of a record, so that the end marker can be written without building
// one.
std::string text_row(long long number, long long region, const std::string& text) {
  return Init()
      .field("number", int_literal(number))
      .field("region", int_literal(region))
      .field("text", string_literal(text))
      .str();
}

Emitter text_emitter(const std::string& table) {
  // The table name is captured by copy because the returned function outlives this call and its
  // parameter.
  return [table](const std::vector<Record>& records, TextPool&) {
    std::vector<std::string> rows;
    for (const Record& r : records) rows.push_back(text_row(r.num("number"), r.num("region"), r.text("text")));
    // Region 99 lies just above the 98 that text_schema allows, so no text record can carry the
    // marker's region.
    rows.push_back(text_row(999, 99, "EOL"));
    return marked_table("TextRecord", table, rows);
  };
}

// map and difficulty end up in the same member of a Place, so they are declared exclusive and
// parse_record rejects a line that gives both.
Schema links_schema() {
  Schema s{"links", {}, 0, {{"map", "difficulty"}}};
  s.fields = {int_field("quest_order"), int_field("region"), int_field("x"),     int_field("y"),
              int_field("kind"),        int_field("map"),    int_field("difficulty"),
              text_field("name", 30),   int_field("quest_item"), int_field("fare"),
              int_field("entry_x"),     int_field("entry_y")};
  return s;
}

// The choice rests on whether map was written, not on its value: map=0 still counts as a map. With
// difficulty=5 alone the member is 5, and with neither it is difficulty's default, 0.
std::string place_row(const Record& r) {
  return Init()
      .field("quest_order", num_of(r, "quest_order"))
      .field("region", num_of(r, "region"))
      .field("x", num_of(r, "x"))
      .field("y", num_of(r, "y"))
      .field("kind", num_of(r, "kind"))
      .field("map_or_difficulty", int_literal(r.given("map") ? r.num("map") : r.num("difficulty")))
      .field("name", str_of(r, "name"))
      .field("quest_item", num_of(r, "quest_item"))
      .field("fare", num_of(r, "fare"))
      .field("entry_x", num_of(r, "entry_x"))
      .field("entry_y", num_of(r, "entry_y"))
      .str();
}

std::string emit_links(const std::vector<Record>& records, TextPool&) {
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(place_row(r));
  // This marker has 99 in both region and kind and is named END, unlike the EOL of the other named
  // tables. As map is not given in a default record, its map_or_difficulty is 0.
  Record end = default_record(links_schema(), {});
  end.set_num("region", 99);
  end.set_num("kind", 99);
  end.set_text("name", "END");
  rows.push_back(place_row(end));
  return marked_table("Place", "links", rows);
}

Schema shops_schema() {
  Schema s{"shops", {}, 0, {}};
  s.fields = {int_field("kind"), int_field("region"), int_field("land_x"), int_field("land_y"),
              int_field("x"),    int_field("y"),      text_field("name", 39)};
  return s;
}

std::string shop_row(const Record& r) {
  Init init;
  // Each name serves both as the record's field and as the member of Shop, so the two must stay
  // spelled alike. The list also sets the order in which the members are written.
  for (const char* f : {"kind", "region", "land_x", "land_y", "x", "y"}) init.field(f, num_of(r, f));
  return init.field("name", str_of(r, "name")).str();
}

std::string emit_shops(const std::vector<Record>& records, TextPool&) {
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(shop_row(r));
  Record end = default_record(shops_schema(), {});
  end.set_num("kind", 999);
  end.set_text("name", "EOL");
  rows.push_back(shop_row(end));
  return marked_table("Shop", "shops", rows);
}

// The one table here with a price but no name, so its end marker is known by its region alone.
Schema forsale_schema() {
  Schema s{"forsale", {}, 0, {}};
  s.fields = {int_field("region"), int_field("land_x"), int_field("land_y"),
              int_field("door_x"), int_field("door_y"), real_field("price")};
  return s;
}

// The five integers go into a single array member, so their order in this list is their meaning:
// region first, then the land and the door coordinates. The marker from emit_forsale becomes 999
// followed by four zeros.
std::string offer_row(const Record& r) {
  std::vector<long long> site;
  for (const char* f : {"region", "land_x", "land_y", "door_x", "door_y"}) site.push_back(r.num(f));
  return Init().field("site", list_literal(site, 5)).field("pad", "0").field("price", real_of(r, "price")).str();
}

std::string emit_forsale(const std::vector<Record>& records, TextPool&) {
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(offer_row(r));
  Record end = default_record(forsale_schema(), {});
  end.set_num("region", 999);
  rows.push_back(offer_row(end));
  return marked_table("HouseOffer", "forsale", rows);
}

// Works on plain numbers like text_row, since the marker is made without a default record.
std::string harbour_row(long long town_map, long long x, long long y) {
  return Init().field("town_map", int_literal(town_map)).field("x", int_literal(x)).field("y", int_literal(y)).str();
}

std::string emit_tr_ships(const std::vector<Record>& records, TextPool&) {
  std::vector<std::string> rows;
  for (const Record& r : records) rows.push_back(harbour_row(r.num("town_map"), r.num("x"), r.num("y")));
  // All three members are 99 in the marker, where most other tables use 999.
  rows.push_back(harbour_row(99, 99, 99));
  return marked_table("Harbour", "tr_ships", rows);
}

// Slot 0 is a fixed 0 and the first record goes to index 1, which matches the schema's
// first_number of 1: the record no=5 is sprites[5]. That slot is why 325 records need an array of
// 326. There is no end marker and no count; with fewer records the language value-initializes the
// remaining elements. The capacity check comes first, so that too many records are reported at
// their own line.
std::string emit_sprites(const std::vector<Record>& records, TextPool& pool) {
  check_capacity(records, 325, "sprites");
  std::string out = "const TextRef sprites[326] = {0";
  for (const Record& r : records) out += ", " + ref_of(r, "text", pool);
  return out + "};\n\n";
}

// Builds one fixed-size array from the records that give `field`, in file order, skipping the
// others. It keeps pointers into `records`, which is not changed while they are in use.
std::string name_list(const std::vector<Record>& records, const std::string& field, std::size_t size) {
  std::vector<const Record*> picked;
  for (const Record& r : records)
    if (r.given(field)) picked.push_back(&r);
  // picked[size] is the first name too many, so the error points at its line.
  if (picked.size() > size) picked[size]->where.fail("more than " + std::to_string(size) + " " + field + " names");
  std::string out = "const char* const " + field + "_names[" + std::to_string(size) + "] = {";
  // Runs over the full array size, not the number of names. Slots without a name get an empty
  // string literal; left out, they would be null pointers.
  for (std::size_t i = 0; i < size; ++i)
    out += (i ? ", " : "") + string_literal(i < picked.size() ? picked[i]->text(field) : "");
  return out + "};\n";
}

// The comparison fails both when a line gives two names and when it gives none. Female and male
// lines may be mixed freely, since name_list picks out each kind by itself. The fixed sizes, 28
// and 25, are upper limits.
std::string emit_names(const std::vector<Record>& records, TextPool&) {
  for (const Record& r : records)
    if (r.given("female") == r.given("male")) r.where.fail("a names line holds one female or one male name");
  return name_list(records, "female", 28) + name_list(records, "male", 25) + "\n";
}

// For tables without exclusive pairs. The fields are taken by value so that they can be moved into
// the schema.
Schema simple_schema(const std::string& table, std::vector<FieldSpec> fields, int first_number = 0) {
  Schema s{table, std::move(fields), first_number, {}};
  return s;
}

}  // namespace

// Pairs each schema with the function that writes its table. The two are tied only by field names:
// an emitter that asks a record for a field its schema lacks fails in Record::get when it runs,
// not when this is compiled. The `true` marks gen and lore as text tables, whose records need the
// added "text" field. Only sprites sets a first number, 1; the others count from 0.
std::vector<TableDef> world_table_defs() {
  return {
      {objects_schema(), emit_objects},
      {monsters_schema(), emit_monsters},
      {text_schema("gen"), text_emitter("gen"), true},
      {text_schema("lore"), text_emitter("lore"), true},
      {links_schema(), emit_links},
      {shops_schema(), emit_shops},
      {forsale_schema(), emit_forsale},
      {simple_schema("tr_ships", {int_field("town_map"), int_field("x"), int_field("y")}), emit_tr_ships},
      {simple_schema("sprites", {text_field("text", 4)}, 1), emit_sprites},
      {simple_schema("names", {text_field("female", 15), text_field("male", 15)}), emit_names},
  };
}

}  // namespace contentc
