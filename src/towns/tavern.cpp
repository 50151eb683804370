#include "towns/tavern.h"

#include "data/state.h"
#include "frame/console.h"
#include "towns/dragon_dice.h"
#include "towns/service_basics.h"
#include "towns/service_screen.h"
#include "view/map_display.h"

namespace {

constexpr int kBestHealth = 100;
constexpr int kDaysInMonth = 31;

TavernHooks hooks;

enum TavernChoice : int {
  kMerchantsMeal = 1,
  kRichMeal = 2,
  kLastDrink = 6,
  kNight = 7,
  kWeek = 8,
  kMonth = 9,
};

void draw_tavern(const char* name) {
  service_welcome(name);
  textcolor(14);
  gotoxy(5, 3);
  txt_writeln("1> Merchants Meal            4   7> Room, 1 night                 20");
  txt_writeln("    2> Rich Meal                 6   8> Room, 1 Week                 120");
  txt_writeln("    3> Beer                      2   9> Room, 1 Month                500");
  txt_writeln("    4> Ale                       2  10> Gamble");
  txt_writeln("    5> Mead                      2                                    ");
  txt_writeln("    6> Wine                      2                                    ");
  show_gold_line(14);
}

void feed(int health, int hp) {
  if (player.health <= kBestHealth - 1) player.health += health;
  if (player.hp < player.max_hp) player.hp += hp;
}

void rest(int hp_times, int days) {
  if (player.health <= kBestHealth - 1) player.health = kBestHealth;
  if (hp_times == 1) {
    if (player.hp < player.max_hp) player.hp = player.max_hp;
  } else {
    player.hp = hp_times * player.max_hp;
  }
  if (player.mana < player.max_mana) player.mana = player.max_mana;
  player.day += days;
  if (player.day > kDaysInMonth && hooks.month_change != nullptr) hooks.month_change();
}

// The guest is shown to a room of this inn, and the town is drawn again
// around him, to be seen once he leaves the tavern.
void move_into_room() {
  RoomCell room{};
  if (!inn_room(player.place_map, player.pos_x, player.pos_y, room)) return;
  player.pos_x = room.x;
  player.pos_y = room.y;
  if (hooks.place_window != nullptr) hooks.place_window(room.x, room.y);
  graphmode();
  show_screen();
  saveScreen();
}

// Asks for a choice; nothing when the line is not a whole number.
std::optional<int> ask_choice() {
  write_colored(15, 17, 10, "Which item would you like (0 to leave) ?        ");
  const std::optional<int> choice = read_whole_number(56, 17, 15);
  blank_rows(17, 22, 10, 60);
  return choice;
}

}  // namespace

void set_tavern_hooks(const TavernHooks& given) { hooks = given; }

double tavern_price(int choice) {
  static constexpr double kPrices[] = {0, 4, 6, 2, 2, 2, 2, 20, 120, 500};
  if (choice < kMerchantsMeal || choice > kMonth) return -1;
  return kPrices[choice];
}

bool tavern_serve(int choice) {
  if (!pay(tavern_price(choice))) return false;
  if (choice == kMerchantsMeal) feed(10, 10);
  else if (choice == kRichMeal) feed(20, 20);
  else if (choice <= kLastDrink) feed(3, 1);
  else if (choice == kNight) rest(1, 1);
  else if (choice == kWeek) rest(2, 7);
  else rest(3, 31);
  return true;
}

void tavern(const char* name) {
  draw_tavern(name);
  for (;;) {
    const std::optional<int> choice = ask_choice();
    if (!choice) continue;
    if (*choice == 0) return;
    if (*choice == kTavernGamble) {
      gamble();
      draw_tavern(name);
      continue;
    }
    if (tavern_price(*choice) < 0) continue;
    if (!tavern_serve(*choice)) {
      write_colored(15, 19, 12, "But you do not have enough gold!");
      continue;
    }
    if (*choice >= kNight) {
      move_into_room();
      return;
    }
    draw_tavern(name);
  }
}
