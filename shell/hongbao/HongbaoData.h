#pragma once
// The saved red-packet balance, JSON under "HongbaoStarter.HongbaoData":
// {"hongbaoAmount": balance in yuan, "gotNewUserHongbao": the new-user packet was claimed,
//  "_USER_HONGBAO": the amount a node window last offered, in yuan}. In memory the amounts are whole
// fen, so sums are exact; the record keeps yuan numbers with at most two decimals. An unreadable
// record is kept under "HongbaoStarter.HongbaoData.corrupt" with a log line, and a fresh one starts.
#include <memory>

#include "shell/hongbao/Fen.h"

namespace Kesh::HongbaoStarter {

class HongbaoData final {
public:
    static constexpr const char* SAVE_KEY = "HongbaoStarter.HongbaoData";
    static constexpr Fen NEW_USER_HONGBAO = 888;  // 8.88 yuan
    static constexpr Fen TIXIAN_CASH = 3000;      // 30 yuan: the withdrawal threshold

    Fen hongbaoAmount = 0;
    bool gotNewUserHongbao = false;
    Fen _USER_HONGBAO = NEW_USER_HONGBAO;

    // The process-wide record
    static HongbaoData& inst();  // loaded on first access
    static std::unique_ptr<HongbaoData> Load();
    void Save() const;

    static void ResetForTests();
};

}  // namespace Kesh::HongbaoStarter
