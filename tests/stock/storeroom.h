// A small shop for the tests of stock: two warehouses, two drinks, two raw materials, and someone to trade
// with.
#pragma once

#include "stock/documents/documents.h"
#include "stock/goods/stock_lots.h"
#include "support/driver.h"

namespace mensaro::storeroom {

// Each table counts from 1.
inline constexpr int kBar = 1;
inline constexpr int kCellar = 2;
inline constexpr int kBeer = 1;
inline constexpr int kCola = 2;
// Pork shares id 1 with beer, which lets one document line serve both drinks and raw materials.
inline constexpr int kPork = 1;
inline constexpr int kRice = 2;
// Also the id of the one supplier in ghs and the one customer in kh, so it fits documents of
// either side.
inline constexpr int kPartner = 1;
inline constexpr int kBuyer = 1;

// The bar holds beer in lots of 3 at 2.00 and 5 at 2.50.
inline void Furnish(Tdm& dm) {
    // The ids above rest on the order of these inserts. A further row has to go after the existing
    // ones of its table, or the constants point to the wrong goods.
    Database& db = dm.db;
    db.InsertAll("ck", {{{"mingcheng", "吧台"}}, {{"mingcheng", "酒窖"}}});
    db.Insert("yg", {{"mingcheng", "王芳"}});
    db.Insert("ghs", {{"mingcheng", "顺发商行"}, {"dizhi", "解放路18号"}, {"dianhua", "66668888"}});
    db.Insert("kh", {{"mingcheng", "李记小馆"}});
    db.Insert("spfl", {{"mingcheng", "酒水"}});
    const Row drink = {{"spfl_id", 1}, {"danwei", "瓶"}, {"sfjkc", 1}};
    db.Insert(
        "sp",
        drink.With({{"zbianhao", "00001"}, {"mingcheng", "青岛啤酒"}, {"pinyin", "qdpj"}, {"avgprice", 3}}));
    db.Insert("sp",
              drink.With({{"zbianhao", "00002"}, {"mingcheng", "可乐"}, {"pinyin", "kl"}, {"avgprice", 2}}));
    db.Insert("yclfl", {{"mingcheng", "生鲜"}});
    const Row fresh = {{"yclfl_id", 1}, {"yclfl_mingcheng", "生鲜"}, {"danwei", "公斤"}};
    db.Insert("ycl", fresh.With({{"zbianhao", "Y1"}, {"mingcheng", "五花肉"}, {"jinjia", 30}}));
    db.Insert("ycl", fresh.With({{"zbianhao", "Y2"}, {"mingcheng", "大米"}, {"jinjia", 6}}));
    // Just the pork has stock, 8 in all; rice gets no row in yclkc.
    db.Insert("yclkc", {{"ycl_id", kPork}, {"shuliang", 8}});
    // These lots are booked as transfers in and name no document, so they do not belong to any
    // purchase a test books later. Together they hold 8 bottles worth 3 × 2 + 5 × 2.5 = 18.5.
    ReceiveStockLot(dm, {kBeer, kBar, 3, 2, dm.Now(), lot_kind::kTransferIn});
    ReceiveStockLot(dm, {kBeer, kBar, 5, 2.5, dm.Now(), lot_kind::kTransferIn});
}

// One line of beer or pork at 25.
inline StockDocument Document(Tdm& dm, const DocumentKind& kind, double quantity, double due, double paid) {
    // The amount due is taken as passed and not worked out from the line. A caller who changes the
    // quantity must change due too if it is to match 25 a piece, as the defaults of Book do with 4
    // × 25 = 100.
    return {DocumentNumber::Propose(dm, kind.table, kind.prefix),
            kPartner,
            kBuyer,
            dm.Now(),
            {{kBeer, kBar, 25, quantity}},
            due,
            paid,
            "周末备货"};
}

// By default four of them, on credit.
inline int Book(Tdm& dm, const DocumentKind& kind, double quantity = 4, double due = 100, double paid = 0) {
    return SaveStockDocument(dm, kind, Document(dm, kind, quantity, due, paid));
}

class Rules : public ShopTest {
protected:
    Rules() { Furnish(dm); }
};

class Windows : public WindowTest {
protected:
    // Runs before the constructor and body of any derived fixture, so the goods are there before a
    // window opens.
    Windows() { Furnish(dm); }

    void RunFromPopup(const QString& view, const QString& item) {
        OpenPopup(view);
        ChooseMenu(item);
    }
    void RunFromMenu(const QString& button, const QString& item) {
        Click(button);
        ChooseMenu(item);
    }
    // Fits just buttons that answer with a message at once; the window beneath stays open for the
    // next step.
    void Refused(const QString& button, const QString& message) {
        Click(button);
        ExpectMessage(message);
    }
};

}  // namespace mensaro::storeroom
