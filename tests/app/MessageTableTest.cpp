/*
 * Checks the network messages against tables written out by hand, so that a changed event, trace
 * name or JSON member does not pass unnoticed. `Line` turns one message into text. The server's
 * messages come from MessageRegistry once RegisterEverything has filled it, so a newly registered
 * event fails the test until it is listed. The client's messages are named by type and built
 * through `Lines`, which covers just the types it is given. Values of members, and the members of
 * nested objects, are not compared.
 */
#include "app/Register.h"
#include "net/config/RemoteConfigMessages.h"
#include "net/content/LevelMessages.h"
#include "net/data/LoginMessages.h"
#include "net/data/RecordMessages.h"
#include "net/messages/MessageRegistry.h"
#include "net/messages/RoomMessages.h"
#include "net/messages/SdkMessages.h"
#include "net/reports/LevelReports.h"
#include "rewards/dailytasks/DailyTaskMessages.h"
#include "session/design/LevelPreview.h"
#include "session/winlose/LevelCompleteMessages.h"
#include "social/clans/TeamMessages.h"
#include "social/leaderboard/LeaderboardMessages.h"
#include "social/users/UserMessages.h"
#include "social/weekly/WeeklyContestMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tavimo {
namespace {

/// One line a message: its event, the name its trace shows, and the members of its JSON object in order of name.
std::string Line(const Net::VMessage& message) {
    // The value needs a name of its own: before C++23, a range-for straight over
    // `message.ToJson().as_object()` would walk an object whose temporary owner is already
    // destroyed.
    const boost::json::value json = message.ToJson();
    std::vector<std::string> fields;
    // `as_object` throws when the message is written as anything but a JSON object, and GoogleTest
    // reports that as a failure of the test.
    for (const auto& member : json.as_object()) {
        // Keys alone are taken, so a value that differs from run to run cannot upset the
        // comparison. A nested object counts as one member: its own keys do not show.
        fields.emplace_back(member.key());
    }
    // Sorting makes the text independent of the order in which ToJson writes the members. The
    // order is by character code: `_id` comes first because the underscore (95) is below the small
    // letters (97 and up), while a member that began with a capital would come before it.
    std::sort(fields.begin(), fields.end());
    std::string line = message.GetEvent() + " " + message.TypeName() + " ";
    for (const std::string& field : fields) {
        // The last field is recognised by its value, not its position, which works because the
        // keys of one JSON object are unique. For `_id`, `r` and `ts` this adds "_id," then "r,"
        // then "ts". With no members the loop does not run, so `back()` is not called on an empty
        // vector and the line ends in the space after the name.
        line += field + (field == fields.back() ? "" : ",");
    }
    return line;
}

// Takes the message types as template arguments, so each must be default-constructible and
// convertible to `Net::VMessage`. The result shows the members a message writes when nothing in it
// has been set.
template <class... Messages>
std::vector<std::string> Lines() {
    // A braced list is evaluated left to right, so the lines stand in the order of the template
    // arguments, unsorted. The expected tables for the client's messages must follow that same
    // order.
    return {Line(Messages{})...};
}

// What the server and the stored traces see of each message: a change here changes what a peer must speak.
TEST(MessageTable, EveryMessageKeepsItsEventAndFields) {
    // The registry is shared by the whole process, so entries left by an earlier test would
    // otherwise be counted here. Clearing has to come before RegisterEverything, or the lists
    // compared below would lack what it registers.
    Net::MessageRegistry::Clear();
    RegisterEverything(Settings{});
    std::vector<std::string> server;
    // The events are used in the order the registry gives them, and the comparison below depends
    // on it: the expected table runs by character code, so "s0.3" stands before
    // "sc_bind_data_rsp".
    for (const std::string& event : Net::MessageRegistry::Events()) {
        // The line shows the event the message itself reports, not the key it was made from. A
        // type registered under the wrong key therefore shows up as a line that differs from the
        // table.
        server.push_back(Line(*Net::MessageRegistry::Make(event)));
    }
    // Neighbouring string literals join into one entry, and only a comma ends it: an entry split
    // over two source lines must keep the space before `_id`, and a forgotten comma would fuse two
    // messages. The names are matched letter for letter and need not resemble each other:
    // "sc_deleve_all_push_schedule" goes with `ScDeleteAllPush`, and "s0.3" with `Net.SCChat`.
    const std::vector<std::string> expectedServer = {
        "cs_sc_response Net.CSSCResponse _id,code,message,r,success,ts",
        "s0.3 Net.SCChat _id,id,p,r,t,ts",
        "sc_bind_data_rsp ScBindRsp _id,bind_data,bind_id,bind_status,bind_type,r,ts",
        "sc_bind_data_update ScBindDataUpdate _id,clientData,r,ts",
        "sc_change_server Net.ScChangeServer _id,r,server_ip,server_name,server_tcp_port,server_udp_port,ts",
        "sc_check_clan_battle_event_exist Tavimo.Runtime.Event.ClanBattle.ScCheckClanBattleEventExist "
        "_id,eventExist,hasClaim,myClanRank,myPlayerRank,r,ts",
        "sc_clan_battle_rank Tavimo.Runtime.Event.ClanBattle.ScClanBattleRank _id,clanRank,playerRank,r,ts",
        "sc_clan_battle_ranking Tavimo.Runtime.Event.ClanBattle.ScClanBattleRanking "
        "_id,clansRanking,membersRanking,myClan,myData,onGoing,r,ts",
        "sc_clan_battle_schedule Tavimo.Runtime.Event.ClanBattle.ScClanBattleSchedule _id,endTime,r,startTime,ts",
        "sc_clan_help_reward Veltra.Mosswork.Team.SCClanHelpReward _id,r,room_message_id,ts",
        "sc_color_hoard_check_event Tavimo.Runtime.Event.ColorHoard.ScColorHoardCheckEvent "
        "_id,event_color,event_exist,expire_time,r,ts",
        "sc_color_hoard_get_data Tavimo.Runtime.Event.ColorHoard.ScColorHoardGetData "
        "_id,current_score,current_stage,last_score,last_stage,r,ts",
        "sc_complete_level_tavimo Tavimo.Runtime.ScCompleteLevelTavimo _id,durationInSec,level,moveCount,r,ts",
        "sc_current_time ScCurrentTime _id,current_time,r,ts",
        "sc_deleve_all_push_schedule ScDeleteAllPush _id,r,ts",
        "sc_elo_info SCEloInfo _id,elo,r,ts",
        "sc_free_lives_data Veltra.Mosswork.Team.SCFreeLivesData _id,data,r,ts",
        "sc_friend_requests ScFriendRequests _id,r,ts,users",
        "sc_get_level_preview Veltra.Mosswork.SCGetLevelPreview _id,level_data,r,ts",
        "sc_get_remote_config Veltra.VeltraCore.Scripts.RemoteConfig.SCGetRemoteConfig _id,r,ts",
        "sc_get_room_messages Veltra.Mosswork.Team.SCGetRoomMessages "
        "_id,messages,page,r,room_id,room_type,total_pages,ts",
        "sc_last_login ScLastLogin _id,last_login,r,ts",
        "sc_list_friends_sort_by_level ScListFriendsSortByLevel _id,friends,my_rank,r,ts",
        "sc_list_random_stranger ScListRandomStranger _id,r,ts,users",
        "sc_list_random_users ScListRandomUsers _id,r,ts,users",
        "sc_list_voyage_treasure_users Tavimo.Runtime.VoyageTreasure.SCListVoyageTreasureUsers "
        "_id,canClaim,myData,onGoing,r,ts,users",
        "sc_login ScLogin _id,error_message,login_status,r,ts,update_status",
        "sc_new_account ScNewAccount _id,code,countryCode,r,token,ts",
        "sc_popup_data SCPopupData _id,action,content,r,title,ts,type",
        "sc_push_schedule SCPushSchedule _id,push_schedules,r,ts",
        "sc_ra_list_player_profiles ScListPlayerProfiles _id,profiles,r,ts",
        "sc_ra_list_random_players SCRandomProfileInfo _id,r,ts,users",
        "sc_racing_tour_check_event Tavimo.Runtime.RacingTour.SCRacingTourCheckEvent "
        "_id,endTime,eventExist,nextTime,r,ts",
        "sc_racing_tour_list_users Tavimo.Runtime.RacingTour.SCRacingTourListUsers "
        "_id,canClaim,myData,onGoing,r,ts,users",
        "sc_racing_tour_start_challenge Tavimo.Runtime.RacingTour.SCRacingTourStartChallenge _id,r,ts",
        "sc_room_message Veltra.Mosswork.Team.SCRoomMessage _id,message,r,ts",
        "sc_room_message_get_all Veltra.Mosswork.Team.SCRoomMessageGetAll _id,messages,r,room_id,room_type,ts",
        "sc_search_user ScSearchUser _id,r,ts,users",
        "sc_search_users_list ScSearchUsersList _id,r,ts,users",
        "sc_start_voyage_treasure_challenge Tavimo.Runtime.VoyageTreasure.SCStartVoyageTreasureChallenge _id,r,ts",
        "sc_team_info Veltra.Mosswork.Team.ScTeamInfo _id,my_team,r,team_info,ts",
        "sc_team_random_list Veltra.Mosswork.Team.SCTeamRandomList _id,r,team_infos,ts",
        "sc_team_search Veltra.Mosswork.Team.SCTeamSearch _id,r,team_infos,ts",
        "sc_top_clans ScTopClans _id,clans,my_clan,my_rank,r,ts",
        "sc_top_users_sort_by_star ScTopUsersSortByStar _id,my_rank,r,ts,users",
        "sc_top_users_sort_by_star_local ScTopUsersSortByStarLocal _id,my_rank,r,ts,users",
        "sc_translate_req Net.Translate.SCTranslateReq _id,r,request_uuid,source_language,target_language,text,ts",
        "sc_translate_rsp Net.Translate.SCTranslateRsp "
        "_id,r,request_uuid,source_language,target_language,text_original,text_translated,ts",
        "sc_tribe_battle_check_event Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleCheckEvent "
        "_id,end_time,event_exist,has_claim,my_rank,my_tribe,my_tribe_rank,num_match,r,ts",
        "sc_tribe_battle_clear_hex Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleClearHex _id,player_score,r,ts",
        "sc_tribe_battle_complete_level Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleCompleteLevel "
        "_id,player_score,r,ts",
        "sc_tribe_battle_find_match_success Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleFindMatchSuccess "
        "_id,my_data,opponent_data,r,ts",
        "sc_tribe_battle_get_event_data Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleGetEventData "
        "_id,fewest_player_tribe_id,my_ranking,my_tribe_id,r,ranking_participants,ranking_tribes,ts",
        "sc_tribe_battle_get_match_remain_time Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeMatchRemainTime "
        "_id,match_time_in_ms,r,remain_time_in_ms,ts",
        "sc_tribe_battle_match_time_out Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleMatchTimeOut "
        "_id,my_score,opponent_score,r,ts",
        "sc_tribe_battle_opponent_clear_hex Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleOpponentClearHex "
        "_id,num_hex,opponent_score,r,ts",
        "sc_tribe_battle_opponent_complete_level "
        "Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleOpponentCompleteLevel _id,opponent_score,r,ts",
        "sc_tribe_battle_opponent_quit_match Tavimo.Runtime.Event.TribeBattle.CSSC.ScTribeBattleOpponentQuitMatch "
        "_id,opponent_score,r,ts",
        "sc_tribe_battle_update_levels Tavimo.Runtime.Event.TribeBattle.CSSC.ScGetTribeLevels _id,levels_data,r,ts",
        "sc_update_ab_levels SCUpdateABLevels _id,ab_levels_value,delete_all_old_txts,levels_data,md5_text_levels,r,ts",
        "sc_update_all_data ScUpdateAllData _id,clientData,r,ts",
        "sc_update_all_data_decoded ScUpdateAllDataDecode _id,clientData,r,ts",
        "sc_update_game_data ScUpdateGameData _id,gameData,r,sequence,ts",
        "sc_update_levels ScUpdateLevels _id,last_version,levels_data,r,ts",
        "sc_user_basic_info Tavimo.Runtime.Social.ScUserBasicInfo _id,r,ts,userInfo",
        "sc_voyage_treasure_check_event Tavimo.Runtime.VoyageTreasure.SCVoyageTreasureCheckEvent _id,eventExist,r,ts",
        "sc_weekly_contest_init_data ScWeeklyContestInitData _id,r,ts,users",
        "sc_weekly_contest_rank ScWeeklyContestRank _id,r,ts,users",
        "v_pong Net.VPong _id,r,ts",
        "v_sc_close_session Net.SCCloseSession _id,r,reason,ts",
        "v_sc_init_session Net.SCInitSession _id,r,state,ts",
    };
    // Number, order and text must all agree. EXPECT rather than ASSERT lets the client tables be
    // checked even when this one differs. GoogleTest prints only the first 32 elements of a
    // container, so a difference further down does not appear in its message.
    EXPECT_EQ(server, expectedServer);

    using namespace Net;
    // These types are listed by hand, so a client message that is added elsewhere is not checked
    // until it is named here and in `expectedClient`. The leading `::` picks the class at global
    // scope, whatever the surrounding or imported namespaces hold under the same name.
    const std::vector<std::string> client =
        Lines<CSInitSession, VPing, CSUDPInit, CSJoinRoom, CSLeftRoom, CSChat, ::CsLogin, ::CsBindData, ::CsUpdateData,
              ::CsUpdateDataEncode, ::CsCheckLevel, ::CSCheckABLevel, ::CsLevelError, ::CsStatusLevel,
              Dunmarrow::Rivetfold::CSLevelPreviewRsp, Runtime::CsCompleteLevelTavimo,
              Veltra::VeltraCore::Scripts::RemoteConfig::CSRemoteConfigRsp, ::CsUpdateLeaderboard>();
    using namespace Veltra::Mosswork::Team;
    // The using-directive for the Team namespace takes effect only from the line above, after
    // `client` has looked up its names. Moved further up, it could change or confuse the meaning
    // of a name found in both places.
    const std::vector<std::string> clan =
        Lines<CSTeamCreate, CSEditTeamInfo, CsTeamInfo, CSTeamSearch, CSTeamRandomList, CSTeamJoinRequest,
              CSTeamJoinResponse, CSTeamLeave, CSTeamRemoveMember, CSSetCoLeader, CSRemoveCoLeader, CsUpdateTeamScore,
              CSRoomJoin, CSRoomLeave, CSGetRoomMessages, CSRoomMessageCreate, CSRoomMessageInteract,
              CSRoomMessageGetAll>();
    // Entry n belongs to type n of the list above: the third, `CsTeamInfo`, gives "cs_team_info".
    // Some messages have the same members, such as those for removing a member and for setting or
    // removing a co-leader, so only the event and the name tell them apart.
    const std::vector<std::string> expectedClan = {
        "cs_team_create Veltra.Mosswork.Team.CSTeamCreate _id,avatar_id,description,name,open,r,required_level,ts",
        "cs_edit_team_info Veltra.Mosswork.Team.CSEditTeamInfo "
        "_id,avatar_id,description,name,open,r,required_level,ts",
        "cs_team_info Veltra.Mosswork.Team.CsTeamInfo _id,r,team_code,ts",
        "cs_team_search Veltra.Mosswork.Team.CSTeamSearch _id,r,team_name,ts",
        "cs_team_random_list Veltra.Mosswork.Team.CSTeamRandomList _id,r,ts",
        "cs_team_join_request Veltra.Mosswork.Team.CSTeamJoinRequest _id,r,team_code,ts",
        "cs_team_join_response Veltra.Mosswork.Team.CSTeamJoinResponse _id,accept,r,room_message_id,ts,user_code",
        "cs_team_leave Veltra.Mosswork.Team.CSTeamLeave _id,r,ts",
        "cs_team_remove_member Veltra.Mosswork.Team.CSTeamRemoveMember _id,member_code,r,ts",
        "cs_set_co_leader Veltra.Mosswork.Team.CSSetCoLeader _id,member_code,r,ts",
        "cs_remove_co_leader Veltra.Mosswork.Team.CSRemoveCoLeader _id,member_code,r,ts",
        "cs_update_team_score Veltra.Mosswork.Team.CsUpdateTeamScore _id,r,ts",
        "cs_room_join Veltra.Mosswork.Team.CSRoomJoin _id,r,room_id,room_type,ts",
        "cs_room_leave Veltra.Mosswork.Team.CSRoomLeave _id,r,room_id,room_type,ts",
        "cs_get_room_messages Veltra.Mosswork.Team.CSGetRoomMessages _id,page,r,room_id,room_type,ts",
        "cs_room_message_create Veltra.Mosswork.Team.CSRoomMessageCreate "
        "_id,r,room_id,room_message_content,room_message_type,room_type,ts",
        "cs_room_message_interact Veltra.Mosswork.Team.CSRoomMessageInteract "
        "_id,r,room_id,room_message_id,room_message_interact_content,room_message_uuid,room_type,ts",
        "cs_room_message_get_all Veltra.Mosswork.Team.CSRoomMessageGetAll "
        "_id,last_room_message_update_id,r,room_id,room_type,ts",
    };
    EXPECT_EQ(clan, expectedClan);
    // One type and one string put no comma at the top level of the macro's arguments, so this call
    // does without the extra parentheses of the next two.
    EXPECT_EQ(Lines<Runtime::Social::CsUserBasicInfo>(),
              std::vector<std::string>{"cs_user_basic_info Tavimo.Runtime.Social.CsUserBasicInfo _id,code,r,ts"});
    // The parentheses around both arguments are needed: the preprocessor does not treat angle
    // brackets or braces as grouping, and would split the macro's arguments at the commas inside
    // them.
    EXPECT_EQ((Lines<::CsWeeklyContestInitData, ::CsWeeklyContestRank>()),
              (std::vector<std::string>{"cs_weekly_contest_init_data CsWeeklyContestInitData _id,amount,r,ts",
                                        "cs_weekly_contest_rank CsWeeklyContestRank _id,code,r,ts"}));
    // Each expected line in this test has `_id`, `r` and `ts`. A message with nothing of its own,
    // such as `CsCurrentTime`, shows just those three, while `CsTopClans` adds `amount`.
    EXPECT_EQ((Lines<::CsTopUsersSortByStar, ::CsTopUsersSortByStarLocal, ::CsListFriendsSortByLevel,
                     ::CsFriendRequests, ::CsListRandomStranger, ::CsTopClans, ::CsCurrentTime, ::CsLastLogin,
                     ::CsListRandomUsers, ::CsSearchUsersList>()),
              (std::vector<std::string>{
                  "cs_top_users_sort_by_star CsTopUsersSortByStar _id,amount,r,ts",
                  "cs_top_users_sort_by_star_local CsTopUsersSortByStarLocal _id,amount,r,ts",
                  "cs_list_friends_sort_by_level CsListFriendsSortByLevel _id,r,ts",
                  "cs_friend_requests CsFriendRequests _id,r,ts",
                  "cs_list_random_stranger CsListRandomStranger _id,amount,r,ts",
                  "cs_top_clans CsTopClans _id,amount,r,ts",
                  "cs_current_time CsCurrentTime _id,r,ts",
                  "cs_last_login CsLastLogin _id,r,ts",
                  "cs_list_random_users CsListRandomUsers _id,amount,r,ts",
                  "cs_search_users_list CsSearchUsersList _id,code,r,ts",
              }));
    // Stands in the order of the types given for `client`, not by event: "v_ping" comes second
    // because `VPing` does. A type inserted there needs its line at the same place here.
    const std::vector<std::string> expectedClient = {
        "v_cs_init_session Net.CSInitSession _id,r,sessionId,ts",
        "v_ping Net.VPing _id,r,ts",
        "v_cs_udp_init Net.CSUDPInit _id,r,ts",
        "cs_join_room Net.CSJoinRoom _id,r,ts",
        "left_room Net.CSLeftRoom _id,r,ts",
        "c0.3 Net.CSChat _id,r,t,ts",
        "cs_login CsLogin _id,code,device_id,r,sequence,token,ts",
        "cs_bind_data CsBindData _id,bind_data,bind_id,bind_type,r,ts",
        "cs_update_data CsUpdateData _id,clientData,r,ts",
        "cs_update_data_encoded CsUpdateDataEncode _id,clientData,r,ts",
        "cs_check_levels CsCheckLevel "
        "_id,app_version,last_version,max_level_get_from_server,max_level_of_client,original_version,r,ts",
        "cs_check_ab_levels CSCheckABLevel _id,ab_levels_value,app_version,md5_text_levels,r,ts",
        "cs_level_error CsLevelError _id,last_version,level,r,ts",
        "cs_status_level CsStatusLevel _id,level,r,status,ts",
        "cs_level_preview_rsp Dunmarrow.Rivetfold.CSLevelPreviewRsp _id,image,level_data,r,ts",
        "cs_complete_level_tavimo Tavimo.Runtime.CsCompleteLevelTavimo _id,durationInSec,level,moveCount,r,ts",
        "cs_remote_config_rsp Veltra.VeltraCore.Scripts.RemoteConfig.CSRemoteConfigRsp _id,r,remote_configs,ts",
        "cs_update_leaderboard CsUpdateLeaderboard _id,r,ts",
    };
    // `client` was built before the clan messages but is compared last; the checks in between do
    // not touch it, and a failure in one of them does not keep this one from running.
    EXPECT_EQ(client, expectedClient);
}

}  // namespace
}  // namespace Tavimo
