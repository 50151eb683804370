// The effect functions, one per numbered effect, grouped by theme in the
// effects_*.cpp files and listed by number in effect_table.cpp.
#pragma once

namespace effects {

// Senses and maps (effects_sensing.cpp).
void hear_monsters();      // 1
void see_around();         // 2
void sense_everything();   // 7
void locate_objects();     // 8
void locate_monsters();    // 9
void map_level();          // 14
void detect_magic();       // 22
void identify_monster();   // 23
void find_traps();         // 37, 43
void map_deepest_level();  // 48
void enlightenment();      // 52
// 7's searches one after another; the relics cure poison before the traps.
void sense_level(bool cure_poison_first);

// Timers and conditions (effects_timers.cpp).
void haste();            // 3
void giant_strength();   // 4
void ethereal();         // 5
void light();            // 6
void protection();       // 13
void read_languages();   // 21
void slow_poison();      // 24
void cure_poison();      // 25
void illumination();     // 26
void read_lore();        // 28
void remove_fear();      // 36
void fire_resistance();  // 38
void sleep();            // 60
void cause_fear();       // 61
void blindness();        // 62
void confusion();        // 63
void cure_confusion();   // 64
void cure_fear();        // 65
void cure_blindness();   // 66
void cure_all();         // 67
void levitation();       // 76
void intoxication();     // 78
void read_recipe();      // 79, outside a fight

// The character's own figures (effects_character.cpp).
void recall();            // 15
void raise_strength();    // 16
void raise_dexterity();   // 17
void raise_intelligence();  // 18
void charge_mana();       // 19
void restore_mana();      // 54
void mana_reserve();      // 55
void experience_5();      // 56
void experience_7();      // 57
void experience_10();     // 58
void experience_15();     // 59
void opposition();        // 77

// Items (effects_items.cpp).
void identify_item();     // 12
void summon_food();       // 40
void enchant_weapon();    // 68
void enchant_armour();    // 69
void corrode_weapon();    // 70
void corrode_armour();    // 71
void bless_item();        // 72
void recharge();          // 73
void bless_everything();  // 74
void summon_torches();    // 75
void create_socket();     // 80
void remove_enchants();   // 81
void empty_sockets();     // 82
void gift_300();          // 83
void gift_360();          // 84
void rare_find();         // 85

// Texts (effects_texts.cpp).
void lore_text();         // 10
void information();       // 11
void plain_information(); // 20
void beacon_guide();      // 47
void library_computer();  // 49
void local_lore();        // 51
void knowledge();         // 53

// Summons (effects_summons.cpp).
void summon_level_5();    // 27
void summon_level_10();   // 32
void summon_level_15();   // 33
void summon_shadow();     // 39
void summon_ally();       // 42
void air_elemental();     // 44
void water_elemental();   // 45
void snakes_on_the_field();  // 41, in a fight

// Places and devices (effects_places.cpp).
void dispel();            // 29
void force_field();       // 30
void phase_door();        // 34
void rod_words();         // 46
void trio_of_might();     // 50

void oracle_practice();

}  // namespace effects
