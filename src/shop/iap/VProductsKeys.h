/*
 * Gives compile-time names to product id strings, with no state and nothing to construct.
 * `CityTreasureLadder::ProductIdOf` turns the constant it picks into a `std::string`, which then
 * travels through the ladder's cell and its pack to the purchase call. The id that comes back with
 * the delivery is compared with that string, so the text, not the constant's name, is what has to
 * agree.
 */
#pragma once

/// The store's product ids. Purchasables write the literals themselves; these name the same strings.
struct VProductsKeys {
    // These are plain pointers: `==` between two of them compares addresses. Make one side a
    // `std::string`, as the ladder does, to compare the text.
    static constexpr const char* C_SUPER_NO_AD_PACK_10 = "c_super_no_ad_pack_10";
    static constexpr const char* C_NO_AD_PACK_7 = "c_no_ad_pack_7";
    static constexpr const char* C_COIN_PACK_2 = "c_coin_pack_2";
    static constexpr const char* C_COIN_PACK_8 = "c_coin_pack_8";
    static constexpr const char* C_COIN_PACK_15 = "c_coin_pack_15";
    static constexpr const char* C_COIN_PACK_30 = "c_coin_pack_30";
    static constexpr const char* C_COIN_PACK_55 = "c_coin_pack_55";
    static constexpr const char* C_COIN_PACK_100 = "c_coin_pack_100";
    static constexpr const char* C_DAILY_PACK_5 = "c_daily_pack_5";
    static constexpr const char* C_BOOSTER_PACK_1 = "c_booster_pack_1";
    static constexpr const char* C_BOOSTER_PACK_3 = "c_booster_pack_3";
    static constexpr const char* C_RESCUE_PACK_1 = "c_rescue_pack_1";
    static constexpr const char* C_SUPER_TAVIMO_BUNDLE_TOTAL_6 = "c_super_tavimo_bundle_total_6";
    static constexpr const char* C_SUPER_TAVIMO_BUNDLE_ONE_2 = "c_super_tavimo_bundle_one_2";
    static constexpr const char* C_SUPER_TAVIMO_BUNDLE_TWO_4 = "c_super_tavimo_bundle_two_4";
    static constexpr const char* C_SUPER_TAVIMO_BUNDLE_THREE_6 = "c_super_tavimo_bundle_three_6";
    static constexpr const char* C_SUPER_TAVIMO_COMBINE_ONE_TWO_3 = "c_super_tavimo_combine_one_two_3";
    static constexpr const char* C_SUPER_TAVIMO_COMBINE_ONE_THREE_4 = "c_super_tavimo_combine_one_three_4";
    static constexpr const char* C_SUPER_TAVIMO_COMBINE_TWO_THREE_5 = "c_super_tavimo_combine_two_three_5";
    static constexpr const char* C_PIGGY_BANK_5 = "c_piggy_bank_5";
    static constexpr const char* C_GREETING_PACK_5 = "c_greeting_pack_5";
    static constexpr const char* C_WELCOME_PACK_2 = "c_welcome_pack_2";
    static constexpr const char* C_TAVIMO_PACK_4 = "c_tavimo_pack_4";
    static constexpr const char* C_COMMON_PACK_2 = "c_common_pack_2";
    static constexpr const char* C_SUPER_DAILY_PACK_10 = "c_super_daily_pack_10";
    static constexpr const char* C_TAVIMO_PASS_10 = "c_tavimo_pass_10";
    static constexpr const char* C_INF_HEART_PACK_3 = "c_inf_heart_pack_3";
    static constexpr const char* C_INF_HEART_PACK_6 = "c_inf_heart_pack_6";
    static constexpr const char* C_INF_HEART_PACK_10 = "c_inf_heart_pack_10";
    static constexpr const char* C_TAVIMO_PACK_6 = "c_tavimo_pack_6";
    // `CityTreasureLadder::ProductIdOf` hands out these five, in this order, for the zero-based
    // steps 2, 6, 10, 14 and 18. The step cannot be read off the id: the one ending in 13_3
    // belongs to step 14 and the one ending in 17_5 to step 18.
    static constexpr const char* C_CITY_TREASURE_PACK_3_1 = "c_city_treasure_pack_3_1";
    static constexpr const char* C_CITY_TREASURE_PACK_7_2 = "c_city_treasure_pack_7_2";
    static constexpr const char* C_CITY_TREASURE_PACK_10_2 = "c_city_treasure_pack_10_2";
    static constexpr const char* C_CITY_TREASURE_PACK_13_3 = "c_city_treasure_pack_13_3";
    static constexpr const char* C_CITY_TREASURE_PACK_17_5 = "c_city_treasure_pack_17_5";
    static constexpr const char* C_INGAME_POWERUP_BUNDLE_5 = "c_ingame_powerup_bundle_5";
};
