// The usual mistypes, fed into every number a waiter or a cashier types at the tables.
#include "front_desk.h"
#include "support/mistypes.h"
#include "tableservice/bills/ui/open_table_dialog.h"
#include "tableservice/bills/ui/party_dialog.h"
#include "tableservice/ordering/ui/keypads.h"
#include "tableservice/reservations/reservation.h"
#include "tableservice/reservations/ui/arrival_dialog.h"
#include "tableservice/reservations/ui/reservation_pickers.h"
#include "tableservice/reservations/ui/reserved_dish_window.h"
#include "tableservice/tables/ui/table_list.h"
#include "tableservice/takeaway/ui/takeaway_window.h"

namespace mensaro {
namespace {

// Guests: whole, at most three digits. A point may be typed but nothing after it; empty is 0 guests.
const Outcomes kGuests = {{{"1", 1},
                           {"0.", 0},
                           {"15", 15},
                           {"", 0},
                           {"", 0},
                           {"999", 999},
                           {"0.", 0},
                           {"12.", 12},
                           {"100", 100},
                           {"12", 12}}};
// The same in a grid, where an emptied cell is refused.
Outcomes GuestCells() {
    // Works on a copy, as the dialogs still need kGuests with 0 for an empty field. Entries 3 and
    // 4 are the mistypes that leave the field empty; they depend on the order of kMistypes.
    Outcomes cells = kGuests;
    cells[3].stored = cells[4].stored = kRefused;
    return cells;
}
// A room discount: four decimals, at most 10; empty is no discount.
const Outcomes kRoomDiscount = {{{"1", 1},
                                 {"0.01", 0.01},
                                 {"1", 1},
                                 {"", 1},
                                 {"", 1},
                                 {"9", 9},
                                 {"0.005", 0.005},
                                 {"1.345", 1.345},
                                 {"10", 10},
                                 {"1", 1}}};

// Runs one shared list of mistypes through each number field. An Outcomes table is matched to
// kMistypes by position: shown is the text the field keeps, stored the value that reaches the
// database or grid, and an empty stored means a refusal. What differs between fields is the table
// and the way back to the field after a save.
class NumberFields : public FrontDesk<ShopWindowTest> {
protected:
    // Table 001 reserved for four at six tonight, with these dishes.
    int ReserveForSix(const Rows& dishes = {}) {
        // Built from the shop's test clock, so the reservation falls on the day the test takes as
        // today.
        const QDateTime six(now.date(), QTime(18, 0));
        return SaveReservation(
            dm, {0,
                 {{"xingming", "赵先生"}, {"shouji", "13900001111"}},
                 {six, six.addSecs(3600)},
                 {{{"zy_id", table1}, {"zy_mingcheng", "001"}, {"zyfl_id", hall}, {"rs", 4}, {"ydjine", 0}}},
                 dishes});
    }
    // Types each mistype into the field, checks what it shows, and leaves the rest to `check`.
    void Feed(const QString& field, const Outcomes& outcomes,
              const std::function<void(const char* typed, const Outcome&)>& check) {
        // The window stays the same for the whole list, so after each entry `check` must leave the
        // field open and ready again. After a save that means reopening the dialog; after a
        // refusal it is still there.
        for (size_t i = 0; i < std::size(kMistypes); ++i) {
            // Failures inside `check` would otherwise not tell which mistype caused them.
            SCOPED_TRACE((field + " typed as \"" + kMistypes[i] + "\"").toStdString());
            TypeAfresh(field, kMistypes[i]);
            // Read before `check` runs, because that usually presses the button that closes the
            // dialog.
            EXPECT_EQ(Text(field), outcomes[i].shown);
            check(kMistypes[i], outcomes[i]);
        }
    }
    // The same for a grid's cell, which starts each time from 7.
    void FeedCell(const QString& grid, const QString& field, const Outcomes& outcomes) {
        for (size_t i = 0; i < std::size(kMistypes); ++i) {
            SCOPED_TRACE((field + " typed as \"" + kMistypes[i] + "\"").toStdString());
            // A refused entry must leave the cell as it was. Starting from a known 7 makes that
            // visible, where the value of the previous round could hide it.
            EditCell(grid, 0, field, "7");
            ClickCell(grid, 0, field);
            Press(Qt::Key_F2);
            // The editor opens with the 7 in it, so it is emptied first; otherwise the mistype
            // would be added to the old digits.
            Press(Qt::Key_A, Qt::ControlModifier);
            Press(Qt::Key_Delete);
            TypeText(kMistypes[i]);
            // The cell's editor is a line edit that exists only during the edit, so it is found
            // through the focus and read before Return commits it.
            EXPECT_EQ(qobject_cast<QLineEdit*>(Top()->focusWidget())->text(), outcomes[i].shown);
            Press(Qt::Key_Return);
            if (!outcomes[i].stored) ExpectMessage(kNumberRefusal);
            // A refusal has no stored value, and value_or then expects the original 7.
            EXPECT_EQ(Grid(grid).AllRows()[0].Number(field), outcomes[i].stored.value_or(7));
        }
    }
};
// Each TEST_P of this fixture runs once for each database engine.
ON_BOTH_ENGINES(NumberFields);

TEST_P(NumberFields, GuestsAtATableAreAWholeNumber) {
    for (size_t i = 0; i < std::size(kMistypes); ++i) {
        SCOPED_TRACE(std::string("edtrs typed as \"") + kMistypes[i] + "\"");
        // The table is fetched anew in each round, so the dialog gets its present state and not
        // the one from before the last bill.
        Run([&] { SeatGuests(dm, {GetTable(dm, table1)}, waiter, nullptr); });
        TypeAfresh("edtrs", kMistypes[i]);
        EXPECT_EQ(Text("edtrs"), kGuests[i].shown);
        Click("确定");
        // kGuests holds no refusal, so stored can be read without a check: "12." is kept as typed
        // and saved as 12, and an empty field as 0.
        EXPECT_EQ(Last("xs").Int("rs"), *kGuests[i].stored);
        EXPECT_EQ(db.Get("zy", table1).Int("rs"), *kGuests[i].stored);
        // Frees the table by hand for the next round. The old bills stay in xs, which is why the
        // newest row is the one read above.
        db.Update("zy", table1, {{"zhuangtai", table_state::kFree}, {"zdh", 0}});
    }
}

TEST_P(NumberFields, AnOrderedDishHasAQuantityAboveNothingAndAPriceOfMoney) {
    const int bill = Seat(table1);
    OpenMain();
    Press(Qt::Key_F2);
    // Presses Return and hands back the newest line. For a refusal it checks that the number of
    // lines has not changed; the row returned is then an older one, and callers must not take it
    // for the result.
    const auto write = [&](const char* typed, const Outcome& outcome, const char* refusal) {
        const int lines = Count("xsc");
        Press(Qt::Key_Return);
        if (!outcome.stored) {
            ExpectMessage(refusal);
            EXPECT_EQ(Count("xsc"), lines) << typed;
        }
        return Last("xsc");
    };
    ClickItem("dishes", "宫保鸡丁");
    Type("danjia", "38");
    // The first argument of MoneyOutcomes is the outcome of an emptied field, the second that of
    // zero. A quantity refuses both.
    Feed("shuliang", MoneyOutcomes(kRefused, kRefused), [&](const char* typed, const Outcome& outcome) {
        const Row line = write(typed, outcome, "请填写正确的数量");
        // After a refusal the dish is still chosen with its price, so the next mistype can be
        // typed without another click.
        if (!outcome.stored) return;
        EXPECT_THAT(line, HasFields(Row{{"xs_id", bill}, {"shuliang", *outcome.stored}, {"danjia", 38}}));
        EXPECT_DOUBLE_EQ(line.Number("jine"), *outcome.stored * 38);
        ClickItem("dishes", "宫保鸡丁");
    });
    // Nothing typed as the price is the list price.
    ClickItem("dishes", "宫保鸡丁");
    Type("shuliang", "2");
    // A typed zero is a valid price and gives the dish away, while an empty field falls back to
    // 38. Nothing is refused here, so stored is read directly.
    Feed("danjia", MoneyOutcomes(38, 0), [&](const char* typed, const Outcome& outcome) {
        const Row line = write(typed, outcome, "请填写正确的单价");
        EXPECT_THAT(line, HasFields(Row{{"shuliang", 2}, {"danjia", *outcome.stored}}));
        EXPECT_DOUBLE_EQ(line.Number("jine"), *outcome.stored * 2);
        ClickItem("dishes", "宫保鸡丁");
        // Choosing the dish again does not bring back the 2, which the amount check relies on.
        Type("shuliang", "2");
    });
}

// Asked for again by the chef picker, a dish's quantity and price keep the shapes of the ordering window's.
TEST_P(NumberFields, TheChefPickersQuantityIsAboveNothingAndItsPriceMoney) {
    const int bill = Seat(table1);
    // With this setting, Return in the ordering window leads to the chef picker before a line is
    // written.
    dm.ini.Write("DianCai", "DianCaiXiuGai", 1);
    OpenMain();
    Press(Qt::Key_F2);
    // Fills the ordering window and goes on to the picker, which takes over the price and the
    // quantity of 2. Both feeds start from here and come back here after each saved line.
    const auto pick = [&](const char* price = "38") {
        ClickItem("dishes", "宫保鸡丁");
        Type("danjia", price);
        Type("shuliang", "2");
        Press(Qt::Key_Return);
        EXPECT_EQ(TopName(), "chushi_frm");
    };
    const auto write = [&](const char* field, const char* refusal) {
        // field and refusal are copied because they are parameters of write and are gone once it
        // returns. The rest is captured by reference and lives as long as the test.
        return [&, field, refusal](const char*, const Outcome& outcome) {
            const int lines = Count("xsc");
            Click("确定");
            if (!outcome.stored) {
                ExpectMessage(refusal);
                // The picker must stay open after a refusal, so that the waiter can correct the
                // number.
                EXPECT_EQ(TopName(), "chushi_frm");
                EXPECT_EQ(Count("xsc"), lines);
                return;
            }
            const Row line = Last("xsc");
            // The field under test takes the outcome's value, and the other keeps what pick typed.
            // A quantity of 12 gives 12 × 38 = 456.
            const double quantity = QString(field) == "shuliang" ? *outcome.stored : 2;
            const double price = QString(field) == "danjia" ? *outcome.stored : 38;
            EXPECT_THAT(line, HasFields(Row{{"xs_id", bill}, {"shuliang", quantity}, {"danjia", price}}));
            EXPECT_DOUBLE_EQ(line.Number("jine"), quantity * price);
            // A saved line closes the picker, so it is opened again for the next mistype.
            pick();
        };
    };
    pick();
    Feed("edtShuLiang", MoneyOutcomes(kRefused, kRefused), write("shuliang", "请填写正确的数量"));
    // An emptied price is the list price of 38.
    Feed("edtDanJia", MoneyOutcomes(38, 0), write("danjia", "请填写正确的单价"));
    Screenshot();
    // An emptied price in the ordering window is the list price, in the picker too.
    Press(Qt::Key_Escape);
    ClickItem("dishes", "宫保鸡丁");
    Type("danjia", "");
    Type("shuliang", "1");
    Press(Qt::Key_Return);
    EXPECT_EQ(Text("edtDanJia"), "38");
    // Asked at 30 in the ordering window and emptied in the picker, it is the list price, not the 30.
    Press(Qt::Key_Escape);
    pick("30");
    Type("edtDanJia", "");
    Click("确定");
    // 2 × 38 = 76; had the 30 been kept, the amount would be 60.
    EXPECT_THAT(Last("xsc"), HasFields(Row{{"xs_id", bill}, {"danjia", 38}, {"shuliang", 2}, {"jine", 76}}));
}

// An emptied price gives nothing away: a dish held at the takeaway counter is sold at its list price, and a
// held line that is changed keeps its own price.
TEST_P(NumberFields, AnEmptiedPriceIsTheListPriceOrTheLinesOwn) {
    Open<TwaiMai_frm>(dm);
    Press(Qt::Key_Plus);
    // The code gb finds the chicken, and the 3 goes into the quantity. The price is then emptied,
    // so the dish is held at 38.
    TypeText("gb\n3");
    Type("edtdanjia", "");
    Press(Qt::Key_Return);
    TypeText("qzly\n");
    Type("edtdanjia", "80");
    Press(Qt::Key_Return);
    Press(Qt::Key_Escape);
    DoubleClickItem("lines", "清蒸鲈鱼");
    // Emptied again, but on a line already held: here the line's own 80 must come back.
    Type("danjia", "");
    Click("确定");
    EXPECT_EQ(Cells("danjia", "lines"), (QStringList{"38.00", "80.00"}));
    Click("结账(.)");
    Click("确定结账");
    // Ordered by id, so the rows come in the order the dishes were held.
    const Rows sold = db.OpenQuery("select sp_id, danjia, shuliang, jine from xsc order by id");
    ASSERT_EQ(sold.size(), 2);
    EXPECT_THAT(sold[0], HasFields(Row{{"sp_id", chicken}, {"danjia", 38}, {"shuliang", 3}, {"jine", 114}}));
    EXPECT_THAT(sold[1], HasFields(Row{{"sp_id", fish}, {"danjia", 80}, {"shuliang", 1}, {"jine", 80}}));
    // 3 × 38 = 114 for the chicken and 80 for the fish make 194 in cash.
    EXPECT_EQ(Last("gscc").Number("xianjin"), 194);
}

TEST_P(NumberFields, ATablesFeeAndMinimumAreMoneyAndItsDiscountARate) {
    Open<Tzy_frm>(dm);
    // Returns the check for one column. The dialog closes on 确定, so the check opens the same table
    // again before the next mistype.
    const auto save = [&](const QString& column) {
        return [&, column](const char*, const Outcome& outcome) {
            Click("确定");
            EXPECT_DOUBLE_EQ(db.Get("zy", table1).Number(column), *outcome.stored);
            DoubleClickItem("grid", "001");
        };
    };
    DoubleClickItem("grid", "001");
    // An emptied fee or minimum is saved as 0. The discount below differs: empty means 1, the full
    // price.
    Feed("danjia", MoneyOutcomes(0, 0), save("danjia"));
    Feed("zdxf", MoneyOutcomes(0, 0), save("zdxf"));
    Feed("edtzhekou", kRoomDiscount, save("zhekou"));
    Screenshot();
}

TEST_P(NumberFields, AReservationsGuestsDepositsPricesAndQuantitiesAreCheckedInTheirCells) {
    const QDateTime six(now.date(), QTime(18, 0));
    // One draft is passed through both pickers, and each 确定 puts its choices into it. The rows in
    // the database are checked only after SaveReservation.
    Reservation draft = {
        0, {{"xingming", "赵先生"}, {"shouji", "13900001111"}}, {six, six.addSecs(3600)}, {}, {}};
    Open<Tkhyd_xztw_frm>(dm, draft);
    DoubleClickItem("tables", "001");
    FeedCell("tables_chosen", "rs", GuestCells());
    // A deposit may be 0, but an emptied cell is refused and keeps its old value.
    FeedCell("tables_chosen", "ydjine", MoneyOutcomes(kRefused, 0));
    Screenshot();
    Click("确定");

    Open<Tkhyd_xzsp_frm>(dm, draft);
    DoubleClickItem("menu", "啤酒");
    FeedCell("dishes_chosen", "danjia", MoneyOutcomes(kRefused, 0));
    // Quantity refuses zero as well as an emptied cell, while the price above accepts zero.
    FeedCell("dishes_chosen", "shuliang", MoneyOutcomes(kRefused, kRefused));
    Click("确定");

    SaveReservation(dm, draft);
    EXPECT_THAT(Last("khydtw"), HasFields(Row{{"rs", 12}, {"ydjine", 12}}));
    // The last mistype in the list comes out as 12, so both cells end at 12 and the amount is 12 ×
    // 12 = 144.
    EXPECT_THAT(Last("khydsp"), HasFields(Row{{"danjia", 12}, {"shuliang", 12}, {"jine", 144}}));
}

TEST_P(NumberFields, AReservedDishIsServedAtAPriceOfMoneyAndAQuantityAboveNothing) {
    const int reservation = ReserveForSix({{{"sp_id", chicken},
                                            {"sp_sfdb", 0},
                                            {"danjia", 38},
                                            {"shuliang", 1},
                                            {"zy_id", 0},
                                            {"zy_mingcheng", ""}}});
    auto& window = Open<Tyd_xzxf_frm>(dm, Tyd_xzxf_frm::Use::Standalone);
    Run([&] { window.Load(reservation, {{{"zy_id", table1}, {"zbianhao", "001"}}}); });
    FeedCell("lines", "sp_danjia", MoneyOutcomes(kRefused, 0));
    FeedCell("lines", "sp_shuliang", MoneyOutcomes(kRefused, kRefused));
    // Taken from the window itself without pressing 确定, so this covers the grid's values and not a
    // saved bill.
    EXPECT_THAT(window.Lines().first(), HasFields(Row{{"sp_danjia", 12}, {"sp_shuliang", 12}}));
}

TEST_P(NumberFields, AReservationArrivesWithAWholeNumberOfGuestsOnItsBillAndTable) {
    const int reservation = ReserveForSix();
    Open<Tyd_kaitai_frm>(dm, reservation, warehouse);
    // A click on a cell of the chosen line opens it only after a pause, so the cell is reached by keys.
    const auto type_guests = [this](const char* typed) {
        ClickCell("seating", 0, "zbianhao");
        // Four steps right of zbianhao is the rs column. A column added between them would send
        // the typing into the wrong cell.
        for (int column = 0; column < 4; ++column) Press(Qt::Key_Right);
        Press(Qt::Key_F2);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        TypeText(typed);
    };
    for (size_t i = 0; i < std::size(kMistypes); ++i) {
        SCOPED_TRACE(std::string("rs typed as \"") + kMistypes[i] + "\"");
        // Commits a 7 first, so that a refused mistype has a known value to fall back to.
        type_guests("7");
        Press(Qt::Key_Return);
        type_guests(kMistypes[i]);
        // The editor shows the text before Return; a refusal may follow even though the field
        // accepted the keys.
        EXPECT_EQ(qobject_cast<QLineEdit*>(Top()->focusWidget())->text(), GuestCells()[i].shown);
        Press(Qt::Key_Return);
        if (!GuestCells()[i].stored) ExpectMessage(kNumberRefusal);
        EXPECT_EQ(Grid("seating").AllRows()[0].Number("rs"), GuestCells()[i].stored.value_or(7));
    }
    Click("确定");
    // The last mistype leaves 12, which must reach both the bill and the table.
    EXPECT_EQ(Last("xs").Int("rs"), 12);
    EXPECT_EQ(db.Get("zy", table1).Int("rs"), 12);
}

// The touch screen's quantity pad takes the quantity of a line, by keys and by its own buttons.
TEST_P(NumberFields, TheTouchPadsQuantityIsAboveNothing) {
    const Outcomes quantities = MoneyOutcomes(kRefused, kRefused);
    for (size_t i = 0; i < std::size(kMistypes); ++i) {
        SCOPED_TRACE(std::string("shuliang typed as \"") + kMistypes[i] + "\"");
        // A new pad for each mistype, since both branches below end with it closed.
        auto& pad = Open<Txzxf_choose_frm>(dm, "宫保鸡丁", 38.0);
        TypeAfresh("shuliang", kMistypes[i]);
        EXPECT_EQ(Text("shuliang"), quantities[i].shown);
        if (quantities[i].stored) {
            // The quantity is asked for before 确定, while the pad is certainly still open.
            EXPECT_EQ(pad.Quantity(), *quantities[i].stored);
            Click("确定");
            EXPECT_NE(TopName(), "xzxf_choose_frm");
        } else {
            EXPECT_REFUSED(pad.Quantity(), "请填写正确的数字");
            Click("确定");
            ExpectMessage("请填写正确的数字");
            // The refused pad is still on the screen and has to be cancelled before the next one
            // opens.
            Click("取消");
        }
    }
    auto& pad = Open<Txzxf_choose_frm>(dm, "宫保鸡丁", 38.0);
    // The buttons follow the keyboard's rule of two decimals: the 5 is ignored, and 12.34 remains
    // without rounding.
    for (const char* key : {"重置", "1", "2", ".", "3", "4", "5"}) Click(key);
    EXPECT_EQ(Text("shuliang"), "12.34");
    // Reset clears the 12.34 of the run before. The third decimal is dropped again, so 0.005
    // becomes 0.00, which is no quantity and is refused.
    for (const char* key : {"重置", "0", ".", "0", "0", "5"}) Click(key);
    EXPECT_EQ(Text("shuliang"), "0.00");
    EXPECT_REFUSED(pad.Quantity(), "请填写正确的数字");
}

TEST_P(NumberFields, ALineIsChangedToAQuantityAboveNothingAndNoDearerPrice) {
    const int bill = Seat(table1);
    OpenMain();
    Press(Qt::Key_F2);
    ClickItem("dishes", "宫保鸡丁");
    Press(Qt::Key_F3);
    // Makes the check for one field. After a saved change it opens the line again; after a refusal
    // the dialog is still open, so it returns early.
    const auto change = [&](const char* field, const char* refusal) {
        return [&, field, refusal](const char*, const Outcome& outcome) {
            Click("确定");
            if (!outcome.stored) return ExpectMessage(refusal);
            EXPECT_EQ(Last("xsc").Number(field), *outcome.stored);
            // A change must leave the line on its bill.
            EXPECT_EQ(Last("xsc").Int("xs_id"), bill);
            DoubleClickItem("visit", "宫保鸡丁");
        };
    };
    DoubleClickItem("visit", "宫保鸡丁");
    Feed("shuliang", MoneyOutcomes(kRefused, kRefused), change("shuliang", "请填写正确的数量"));
    // No dearer than the 38 it was ordered at.
    Outcomes prices = MoneyOutcomes(kRefused, 0);
    // Entries 5 and 8 are the two mistypes that come out above 38, so reordering kMistypes means
    // changing these positions. The limit stays at 38 after a cheaper price is saved: 15 is
    // accepted though the line stood at 1 before.
    for (const int dearer : {5, 8}) prices[dearer].stored = kRefused;
    Type("shuliang", "1");
    Feed("danjia", prices, [&](const char* typed, const Outcome& outcome) {
        // Two refusals have different messages. Text left in the field means a price that is too
        // high; an empty field means that no price was given.
        const bool dearer = !outcome.stored && !outcome.shown.isEmpty();
        // The message depends on the entry, so the check is built for each one and called at once.
        change("danjia", dearer ? "商品单价不能大于商品基本信息的单价；" : "请填写正确的单价")(typed,
                                                                                               outcome);
    });
}

TEST_P(NumberFields, GuestsAreOnlyEverRaisedAsAWholeNumber) {
    Seat(table1);
    OpenMain();
    // The party starts at 2. The first mistype gives 1 and must not lower it; 15 and then 999
    // raise it, and the later 12, 100 and 0 leave it at 999.
    int guests = 2;
    for (size_t i = 0; i < std::size(kMistypes); ++i) {
        SCOPED_TRACE(std::string("edtrs typed as \"") + kMistypes[i] + "\"");
        TableMenu(0, "修改开单信息");
        TypeAfresh("edtrs", kMistypes[i]);
        EXPECT_EQ(Text("edtrs"), kGuests[i].shown);
        Click("确定");
        // What is no number keeps the guests as they were.
        if (!kGuests[i].shown.isEmpty()) guests = std::max(guests, int(*kGuests[i].stored));
        // Table and bill each hold the number of guests and must agree after each change.
        EXPECT_EQ(db.Get("zy", table1).Int("rs"), guests);
        EXPECT_EQ(Last("xs").Int("rs"), guests);
    }
}

TEST_P(NumberFields, APartysGuestsAreAWholeNumberInTheirCells) {
    Open<Tkaitai_duodan_frm>(dm, "大厅", warehouse);
    // The list's text includes the fee and the minimum charge, so the table is found only by the
    // whole line.
    DoubleClickItem("tables", "001(单价：0元  最低消费：0元)");
    Click("确定");
    FeedCell("picked", "rs", GuestCells());
    Press(Qt::Key_F3);
    // The bill is opened with F3 after the whole list, so it carries the last mistype's 12.
    EXPECT_EQ(Last("xs").Int("rs"), 12);
}

TEST_P(NumberFields, ALinesCommissionIsMoneyWithFourDecimals) {
    const int bill = Seat(table1);
    const int line = Order(bill, fish);
    OpenMain();
    ClickItem("lines", "清蒸鲈鱼");
    Click("服务员");
    // A table of its own, because money would cut these values: 12.345 and 0.005 keep their third
    // decimal here, and an emptied field is saved as 0.
    const Outcomes commissions = {{{"1", 1},
                                   {"0.01", 0.01},
                                   {"15", 15},
                                   {"", 0},
                                   {"", 0},
                                   {"99999999", 99'999'999},
                                   {"0.005", 0.005},
                                   {"12.345", 12.345},
                                   {"1000", 1000},
                                   {"12", 12}}};
    Feed("edttc", commissions, [&](const char*, const Outcome& outcome) {
        Click("确定");
        // The waiter is checked together with the commission, as the same dialog saves both.
        EXPECT_THAT(db.Get("xsc", line), HasFields(Row{{"yg_id", waiter}, {"ticheng", *outcome.stored}}));
        // The dialog closes after saving, so the line is chosen and the dialog opened again for
        // the next entry.
        ClickItem("lines", "清蒸鲈鱼");
        Click("服务员");
    });
}

TEST_P(NumberFields, ATakeawaysLinesAreChangedAndPaidInTheirShapes) {
    Open<TwaiMai_frm>(dm);
    // Holds one chicken with the quantity and price the counter offers, then leaves the dish
    // entry. It is used again below, since each payment uses up the held order.
    const auto hold = [&] {
        Press(Qt::Key_Plus);
        TypeText("gb\n\n");
        Press(Qt::Key_Escape);
    };
    hold();
    const auto change = [&](const char* field, const char* refusal) {
        return [&, field, refusal](const char*, const Outcome& outcome) {
            Click("确定");
            if (!outcome.stored) return ExpectMessage(refusal);
            EXPECT_EQ(Grid("lines").AllRows()[0].Number(field), *outcome.stored);
            DoubleClickItem("lines", "宫保鸡丁");
        };
    };
    DoubleClickItem("lines", "宫保鸡丁");
    Feed("shuliang", MoneyOutcomes(kRefused, kRefused), change("shuliang", "请填写正确的数量"));
    // An emptied price keeps the line's: the 15 of "1e5" before it.
    Feed("danjia", MoneyOutcomes(15, 0), change("danjia", "请填写正确的单价"));
    // The feeds leave other values in both fields. Setting them to 38 and 1 makes the sum due 38,
    // which the payments below count on.
    Type("danjia", "38");
    Type("shuliang", "1");
    Click("确定");

    // 38 due.
    Outcomes paid = MoneyOutcomes(kRefused, 0);
    for (Outcome& outcome : paid) {
        // Numbers below the sum due are refused like an empty field, and with the same message.
        // Exactly 38 would be enough.
        if (outcome.stored && *outcome.stored < 38) outcome.stored = kRefused;
    }
    Click("结账(.)");
    Feed("edtzfjine", paid, [&](const char*, const Outcome& outcome) {
        Click("确定结账");
        // The payment window stays open after a refusal, so the next sum can be typed straight
        // away.
        if (!outcome.stored) return ExpectMessage("支付金额不足，请填写正确的支付金额");
        EXPECT_THAT(Last("gscc"),
                    HasFields(Row{{"xianjin", *outcome.stored}, {"zljine", *outcome.stored - 38}}));
        // The paid order is gone, so a new one with the same 38 due is held and taken to payment
        // for the next entry.
        hold();
        Click("结账(.)");
    });
}

}  // namespace
}  // namespace mensaro
