// A shop in mid-service, in a program folder of its own, with one till logged in.
#pragma once

#include <QTemporaryDir>

#include "core/tdm.h"
#include "shop_data.h"

namespace mensaro {

class BenchShop {
    QTemporaryDir folder_;

public:
    static constexpr int kWarehouse = 1;
    static constexpr int kFreeTable = 200;  // has a table fee
    static constexpr int kStockedDish = 10;

    // PostgreSQL is the server of scripts/with-postgres.
    BenchShop(Engine engine, Age age);

    // Each returns the bill's id.
    int Open(int table_id);
    int OpenAndOrder(int table_id);
    void Order(int bill_id, int dish_id);
    // In cash. The table is free afterwards.
    void Settle(int bill_id);

    Tdm dm;

private:
    void ConnectToFile(Age age);
    void ConnectToServer(Age age);
};

}  // namespace mensaro
