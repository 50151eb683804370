#include "../maploop/map_commands_fixture.h"

#include "character/experience.h"
#include "data/tables.h"
#include "maploop/map_commands.h"

namespace {

using MapTalkTest = MapCommandsTest;

TEST_F(MapTalkTest, APeacefulCreatureIsSpokenToOnceThenOnlyGreets) {
  Creature& miller = place_group(5, 51, 49, 12);
  count_world_tables();
  player.land_map = 3;
  term.push_keys({'x', '5', '9', ' '});  // keys are read until a direction comes
  talk_command();                        // and the news is read to its key
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(miller.attack_kind, 22);
  EXPECT_EQ(stats.conversations, 1);
  int read = 0;
  for (int r = 0; r < NO_OF_GENS; ++r) {
    if (player.gen_seen[r] == 0) continue;
    ++read;
    EXPECT_TRUE(gen[r].region == 0 || gen[r].region == 3) << r;
  }
  EXPECT_EQ(read, 1);

  term.push_key('9');
  talk_command();
  EXPECT_TRUE(said("Hello!!"));
  EXPECT_EQ(miller.attack_kind, 22);
  EXPECT_EQ(stats.conversations, 1);
}

TEST_F(MapTalkTest, NobodyThereOrAHostileAnswer) {
  term.push_key('2');
  talk_command();
  EXPECT_TRUE(said("No one there ! ! !"));

  Creature& orc = place_group(1, 50, 49, 0);
  term.push_key('8');
  talk_command();
  EXPECT_TRUE(said("Die Scum!!!"));
  EXPECT_EQ(orc.attack_kind, 0);
  EXPECT_EQ(stats.conversations, 0);

  term.push_key(27);  // Escape gives up the question: no answer follows it
  talk_command();
  EXPECT_TRUE(said("Talk to who?"));
}

TEST_F(MapTalkTest, BeyondTheLastColumnAndRowThereIsNobody) {
  player.pos_x = player.pos_y = 100;  // the far corner of the grid
  for (const char key : {'3', '6', '2'}) {
    term.push_key(key);
    talk_command();
    EXPECT_TRUE(said("No one there ! ! !")) << key;
    term.push_key(key);
    join();
    EXPECT_TRUE(said("No one there ! ! !")) << key;
  }
}

TEST_F(MapTalkTest, CallingInCostumeMarksThatCostumesBit) {
  player.inv[12].type = 2;
  player.inv[12].link = 382;  // the third costume of the set 380..385
  player.inv[2].type = 7;
  player.inv[2].link = 386;   // the piece held with every costume
  place_group(2, 49, 50, 11);
  term.push_keys({'4', 27});  // the treat is offered on the inventory screen
  talk_command();
  EXPECT_EQ(term.keys_left(), 0u);
  EXPECT_EQ(stat_counter(stats, 42), 1 << 2);
  EXPECT_EQ(stats.conversations, 1);
  EXPECT_TRUE(ever_said("Trick or Treat"));

  player.inv[12].link = 380;
  player.inv[2].link = 385;  // without the piece in hand nobody is fooled
  place_group(3, 51, 50, 11);
  term.push_key('6');
  talk_command();
  EXPECT_EQ(stat_counter(stats, 42), 1 << 2);
}

TEST_F(MapTalkTest, AWillingCreatureJoinsAsAPermanentMemberAndLeavesTheMap) {
  player.level = 10;  // far above the creature: it always accepts
  Creature& horse = place_group(7, 50, 51, 13, 25, 2);
  horse.sprite = 131;  // a riding mount
  horse.under = 15;
  player.party[1].hp = 5;  // the first slot is taken
  term.push_key('2');
  join();
  EXPECT_TRUE(said("I would be Honored!!!"));
  const Creature& member = player.party[2];
  EXPECT_STREQ(member.name, "Cellar Rat");
  EXPECT_EQ(member.hp, 25);
  EXPECT_EQ(member.attack_kind, 3);
  EXPECT_EQ(member.service, 255);
  EXPECT_DOUBLE_EQ(member.exp, needed(2));
  EXPECT_EQ(player.map[50][51], 15);
  EXPECT_EQ(player.map_mon[1][7].hp, 0);  // the group is gone from the level
  EXPECT_EQ(player.mount, 1);
}

TEST_F(MapTalkTest, RefusalsAndAFullParty) {
  struct Case {
    int attack_kind, level;
    bool party_full;
    const char* answer;
  };
  const Case cases[] = {
      {0, 1, false, "No Way Scum!!!"},
      {21, 1, false, "No Thanks."},                     // already spoken to
      {11, 30, false, "No Thanks."},                    // far too mighty to follow him
      {11, 1, true, "Your party seems full as it is!!"},
  };
  player.level = 10;
  for (const Case& c : cases) {
    for (int m = 1; m <= 5; ++m) player.party[m].hp = c.party_full ? 9 : 0;
    Creature& other = place_group(4, 49, 49, c.attack_kind, 8, c.level);
    term.push_key('7');
    join();
    EXPECT_TRUE(said(c.answer)) << c.answer;
    EXPECT_EQ(player.map[49][49], -4);
    EXPECT_EQ(other.hp, 8);
  }
}

}  // namespace
