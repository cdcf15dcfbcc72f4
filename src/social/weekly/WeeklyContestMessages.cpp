/*
 * Hands each arrived contest answer to its receiver, which calls the registered handlers.
 */
#include "social/weekly/WeeklyContestMessages.h"

void ScWeeklyContestInitData::OnData() {
    DataReceiverWeeklyContestInitData::ResponseData(*this);
}

void ScWeeklyContestRank::OnData() {
    DataReceiverWeeklyContestRank::ResponseData(*this);
}
