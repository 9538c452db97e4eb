// The figures a cashier mistypes, typed into the number fields of menu and stock: what each field keeps of
// them, what is refused, and what reaches the books.
#include <span>

#include "stock/documents/ui/document_editor.h"
#include "stock/documents/ui/partner_list.h"
#include "stock/goods/ui/correction_dialog.h"
#include "stock/materials/ui/material_list.h"
#include "stock/materials/ui/recipe_window.h"
#include "stock/materials/ui/stocktaking_windows.h"
#include "stock/menu/ui/dish_dialog.h"
#include "stock/menu/ui/free_goods_window.h"
#include "stock/menu/ui/parts_picker.h"
#include "storeroom.h"
#include "support/mistypes.h"

namespace mensaro::storeroom {
namespace {

// A quantity of a line, of a gift or of stock taken out: above 0, two decimals, at most 99,999,999.99.
const TypedFigures kPositiveQuantities = Typing(MoneyOutcomes(kRefused, kRefused));
// A price, a cost or a stock limit: not below 0.
const TypedFigures kUnsigned = Typing(MoneyOutcomes());
// A stock limit: not below 0, and nothing where emptied.
const TypedFigures kLimits = Typing(MoneyOutcomes(0));
// A dish's cost and prices and a raw material's price: the same, since 0 can be typed anyway.
const TypedFigures kPricesOrNone = kLimits;
// A line's price, which may be taken back below 0.
const TypedFigures kSignedPrices = Typing(SignedMoneyOutcomes());
// What is owed to or by a supplier or a customer: either way, and nothing where emptied.
const TypedFigures kBalances = Typing(SignedMoneyOutcomes(0));
// A quantity of raw material, counted to three or four decimals: not below 0.
TypedFigures FineQuantities(std::optional<double> empty = kRefused) {
    Outcomes outcomes = MoneyOutcomes(empty);
    outcomes[6] = {"0.005", 0.005};
    outcomes[7] = {"12.345", 12.345};
    return Typing(outcomes);
}

class TypedStockNumbers : public ShopWindowTest {
protected:
    TypedStockNumbers() { Furnish(dm); }

    void EditCellAfresh(const QString& grid, int line, const QString& field, const QString& text) {
        ClickCell(grid, line, field);
        Press(Qt::Key_F2);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
        TypeText(text);
        Press(Qt::Key_Return);
    }
    void Refused(const QString& button, const QString& message) {
        Click(button);
        ExpectMessage(message);
    }
    // The purchase window, with its supplier and buyer chosen.
    void OpenPurchase() {
        Open<Tjh_frm>(dm);
        Click("choose_partner");
        DoubleClickItem("grid", "顺发商行");
        Choose("yg_id", "王芳");
    }
    // Picks a line of beer in the open purchase window, types into the picker, and saves the document. The
    // answer is whether a line was written: a mistype must be refused and write none.
    bool Purchase(const QString& price, const QString& quantity, const Typed& typed, const QString& field) {
        SCOPED_TRACE(typed.typed);
        const int lines = Count("jhc");
        Click("增加商品");
        ClickItem("offered", "青岛啤酒");
        Type("danjia", price);
        Type("shuliang", quantity);
        TypeAfresh(field, typed.typed);
        EXPECT_EQ(Text(field), typed.shown);
        if (!typed.number) {
            Refused("采购(F3)", field == "shuliang" ? "请填写正确的数量" : kNumberRefusal);
            EXPECT_TRUE(Grid("chosen").IsEmpty());
            Click("取消");
            EXPECT_EQ(Count("jhc"), lines);
            return false;
        }
        Press(Qt::Key_F3);
        Click("保存");
        Click("确定");
        return true;
    }
};
ON_BOTH_ENGINES(TypedStockNumbers);

TEST_P(TypedStockNumbers, APurchaseLineTakesOnlyAQuantityAbove0AndItsAmountIsWhatIsStored) {
    OpenPurchase();
    for (const Typed& typed : kPositiveQuantities) {
        if (!Purchase("1", "1", typed, "shuliang")) continue;
        // At 1 yuan a bottle the amount is the quantity; the line, its header and the new lot agree.
        const double quantity = *typed.number;
        EXPECT_THAT(Last("jhc"), HasFields(Row{{"danjia", 1}, {"shuliang", quantity}, {"jine", quantity}}));
        EXPECT_THAT(Last("jh"), HasFields(Row{{"zshuliang", quantity}, {"zjine", quantity}}));
        EXPECT_THAT(Last("kc"), HasFields(Row{{"shuliang", quantity}, {"jinjia", 1}}));
    }
    EXPECT_EQ(Count("jh"), 7);
}

TEST_P(TypedStockNumbers, APurchasePriceMayBeNegativeButMustBeANumber) {
    OpenPurchase();
    for (const Typed& typed : kSignedPrices) {
        if (!Purchase("0", "1", typed, "danjia")) continue;
        const double price = *typed.number;
        EXPECT_THAT(Last("jhc"), HasFields(Row{{"danjia", price}, {"shuliang", 1}, {"jine", price}}));
        EXPECT_THAT(Last("jh"), HasFields(Row{{"zjine", price}, {"yfjine", price}, {"qkjine", 0}}));
    }
    EXPECT_EQ(Count("jh"), 8);
}

// Each number of a dish, a raw material, a supplier or a customer. An emptied commission is refused; an
// emptied price, cost, stock limit or balance is 0. What is owed to or by a partner may be below 0.
TEST_P(TypedStockNumbers, PricesCostsLimitsAndBalancesAreSavedOnlyWhenTheyFit) {
    int serial = 0;
    const auto open_dish = [&] {
        Open<Tsp_cz_frm>(dm, Row{{"spfl_id", 1}, {"spfl_mingcheng", "酒水"}}, Tsp_cz_frm::Mode::Edit);
        Type("mingcheng", QString("果汁%1").arg(++serial));
        Click("sfjkc");
    };
    const auto open_material = [&] {
        Open<Tspycl_cz_frm>(dm, Row{{"yclfl_id", 1}, {"yclfl_mingcheng", "生鲜"}});
        Type("zbianhao", QString("M%1").arg(++serial));
        Type("mingcheng", QString("香料%1").arg(serial));
    };
    const auto open_fixed_commission = [&] {
        open_dish();
        Click("按商品提成");
    };
    const auto open_base_commission = [&] {
        open_dish();
        Click("按员工中的提成比例");
        Click("按基准提成");
    };
    const auto open_supplier = [&] {
        Open<Tghs_frm>(dm, ListUse::Edit);
        Click("新增");
        Type("mingcheng", QString("海鲜市场%1").arg(++serial));
    };
    const auto open_customer = [&] {
        Open<Tkh_frm>(dm, ListUse::Edit);
        Click("新增");
        Type("mingcheng", QString("王府饭庄%1").arg(++serial));
    };
    const struct {
        const char* field;
        std::function<void()> open;
        const char* table;
        const Typed* inputs = kUnsigned.data();
    } fields[] = {{"avgprice", open_dish, "sp", kPricesOrNone.data()},
                  {"danjia", open_dish, "sp", kPricesOrNone.data()},
                  {"hyjia", open_dish, "sp", kPricesOrNone.data()},
                  {"xiaxian", open_dish, "sp", kLimits.data()},
                  {"tcjine", open_fixed_commission, "sp"},
                  {"jzticheng", open_base_commission, "sp"},
                  {"jinjia", open_material, "ycl", kPricesOrNone.data()},
                  {"xiaxian", open_material, "ycl", kLimits.data()},
                  {"yfjine", open_supplier, "ghs", kBalances.data()},
                  {"ysjine", open_supplier, "ghs", kBalances.data()},
                  {"yfjine", open_customer, "kh", kBalances.data()},
                  {"ysjine", open_customer, "kh", kBalances.data()}};
    for (const auto& [field, open, table, inputs] : fields) {
        for (const Typed& typed : std::span(inputs, 10)) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(table, field, typed.typed).toStdString());
            const int before = Count(table);
            open();
            if (!TypeAndConfirm(*this, field, typed, "确定", kNumberRefusal)) {
                EXPECT_EQ(Count(table), before);
                continue;
            }
            EXPECT_EQ(Count(table), before + 1);
            EXPECT_EQ(Last(table).Number(field), *typed.number);
        }
    }
}

// A balance kept with more decimals than are typed is shown with two, and stays as it is unless retyped.
TEST_P(TypedStockNumbers, ABalanceOfMoreDecimalsIsShownRoundedAndKeptUntilRetyped) {
    dm.db.Update("ghs", kPartner, {{"yfjine", 8.126}, {"ysjine", 0.004}});
    Open<Tghs_frm>(dm, ListUse::Edit);
    Click("修改");
    EXPECT_EQ(Text("yfjine"), "8.13");
    EXPECT_EQ(Text("ysjine"), "0");
    Type("dianhua", "66669999");
    Click("确定");
    EXPECT_THAT(Last("ghs"), HasFields(Row{{"dianhua", "66669999"}, {"yfjine", 8.126}, {"ysjine", 0.004}}));
    Click("修改");
    Type("yfjine", "8.1");
    Click("确定");
    EXPECT_THAT(Last("ghs"), HasFields(Row{{"yfjine", 8.1}, {"ysjine", 0.004}}));
}

// What is paid on a purchase of 1 yuan may be below 0, and the debt follows.
TEST_P(TypedStockNumbers, WhatIsPaidOnAPurchaseMustBeANumber) {
    OpenPurchase();
    for (const Typed& typed : kSignedPrices) {
        SCOPED_TRACE(typed.typed);
        const int before = Count("jh");
        Click("增加商品");
        ClickItem("offered", "青岛啤酒");
        Type("danjia", "1");
        Type("shuliang", "1");
        Press(Qt::Key_F3);
        Click("保存");
        TypeAndClick(*this, "paid", typed, "确定");
        if (!typed.number) {
            ExpectMessage(kNumberRefusal);
            EXPECT_EQ(Count("jh"), before);
            Click("删除商品");
            continue;
        }
        EXPECT_THAT(
            Last("jh"),
            HasFields(Row{{"yfjine", 1}, {"sfjine", *typed.number}, {"qkjine", RoundTo(1 - *typed.number)}}));
    }
}

// The line dialog of a document takes what the picker takes; the line's amount follows.
TEST_P(TypedStockNumbers, ALineIsChangedOnlyToAPriceAndQuantityThatFit) {
    Open<Tjh_frm>(dm);
    Click("增加商品");
    ClickItem("offered", "青岛啤酒");
    Type("danjia", "1");
    Press(Qt::Key_F3);
    Click("保存");
    for (const char* field : {"shuliang", "danjia"}) {
        const bool quantity = QString(field) == "shuliang";
        for (const Typed& typed : quantity ? kPositiveQuantities : kSignedPrices) {
            SCOPED_TRACE(QString("%1 %2").arg(field, typed.typed).toStdString());
            Click("修改商品");
            TypeAfresh(field, typed.typed);
            EXPECT_EQ(Text(field), typed.shown);
            Click("确定");
            if (!typed.number) {
                ExpectMessage(quantity ? "请填写正确的数量" : kNumberRefusal);
                Click("取消");
                EXPECT_EQ(Cells("jine"), QStringList{"1.00"});
                continue;
            }
            EXPECT_EQ(Cells(field),
                      QStringList{quantity ? FormatNumber(*typed.number) : FormatMoney(*typed.number)});
            EXPECT_EQ(Cells("jine"), QStringList{FormatMoney(*typed.number)});
            Click("修改商品");
            Type(field, "1");
            Click("确定");
        }
    }
}

// A supplier is paid in money of two decimals, of either sign, up to what the document is still open for.
TEST_P(TypedStockNumbers, ASupplierPaymentCellTakesMoneyOfTwoDecimals) {
    Book(dm, GoodsPurchases().forth);  // 100 open
    Open<Tghs_frm>(dm, ListUse::Edit);
    Click("更多");
    ChooseMenu("商品进货还款");
    Choose("yg_id", "王芳");
    for (const Typed& typed : kSignedPrices) {
        SCOPED_TRACE(typed.typed);
        EditCellAfresh("grid", 0, "hkjine", "0");
        EditCellAfresh("grid", 0, "hkjine", typed.typed);
        if (!typed.number) {
            ExpectMessage(kNumberRefusal);
            EXPECT_EQ(Cells("hkjine"), QStringList{"0.00"});
        } else {
            EXPECT_EQ(Cells("hkjine"), QStringList{FormatMoney(*typed.number)});
        }
    }
    EditCellAfresh("grid", 0, "hkjine", "12.345");
    Click("确定");
    ExpectMessage("结账成功");
    EXPECT_EQ(Last("jhhkz").Number("jine"), 12.34);
    EXPECT_EQ(Last("jh").Number("curqkjine"), 87.66);
}

// The bar holds 3 beers at 2.00, the price group shown first: the count may be anything from 0 to 3.
TEST_P(TypedStockNumbers, ALossCountThatIsNoNumberWritesNothingOff) {
    const TypedFigures& counts = kUnsigned;
    for (const Typed& typed : counts) {
        SCOPED_TRACE(typed.typed);
        const Rows lots = All("kc");
        Open<Tkcpd_ps_frm>(dm, kBeer, kBar);
        EXPECT_EQ(Text("shuliang"), "3");
        TypeAfresh("shuliang", typed.typed);
        EXPECT_EQ(Text("shuliang"), typed.shown);
        if (!typed.number) {
            Refused("确定", "请填写当前正确的库存数量");
        } else if (*typed.number > 3) {
            Refused("确定", "填写的库存数量应小于实际的库存数量");
        } else {
            Click("确定");
            EXPECT_THAT(Last("kcpd_ps"),
                        HasFields(Row{{"shuliang", RoundTo(3 - *typed.number)}, {"danjia", 2}}));
            EXPECT_EQ(StockOnHand(dm, kBeer, kBar), 5 + *typed.number);
            ReceiveStockLot(dm,
                            {kBeer, kBar, RoundTo(3 - *typed.number), 2, dm.Now(), lot_kind::kTransferIn});
            continue;
        }
        EXPECT_EQ(All("kc"), lots);
        Click("取消");
    }
    EXPECT_EQ(Count("kcpd_ps"), 3);
}

// A package's part is more than nothing; left empty in the picker, it is one portion.
TEST_P(TypedStockNumbers, APackagePartIsAQuantityAbove0) {
    const TypedFigures picked = Typing(MoneyOutcomes(1, kRefused));
    auto& picker = Open<Tdbmx_list_frm>(dm, Rows());
    for (const Typed& typed : picked) {
        SCOPED_TRACE(typed.typed);
        ClickItem("offered", "青岛啤酒");
        TypeAfresh("shuliang", typed.typed);
        EXPECT_EQ(Text("shuliang"), typed.shown);
        Press(Qt::Key_F3);
        if (!typed.number) {
            ExpectMessage("请填写正确的数量");
            EXPECT_TRUE(picker.Parts().isEmpty());
            continue;
        }
        ASSERT_EQ(picker.Parts().size(), 1);
        EXPECT_EQ(picker.Parts()[0].Number("shuliang"), *typed.number);
        EXPECT_EQ(Text("shuliang"), "1");
        Click("删除");
    }
    ClickItem("offered", "青岛啤酒");
    Press(Qt::Key_F3);
    for (const Typed& typed : kPositiveQuantities) {
        SCOPED_TRACE(typed.typed);
        EditCellAfresh("chosen", 0, "shuliang", "7");
        EditCellAfresh("chosen", 0, "shuliang", typed.typed);
        if (!typed.number) ExpectMessage("请填写正确的数量");
        EXPECT_EQ(picker.Parts()[0].Number("shuliang"), typed.number.value_or(7));
    }
}

// A recipe counts with three decimals; a line of 0, also an emptied quantity, may stand until its quantity
// is changed.
TEST_P(TypedStockNumbers, ARecipeLineTakesAQuantityOfThreeDecimals) {
    const TypedFigures quantities = FineQuantities(0);
    Open<Txzycl_list_frm>(dm, Row{{"id", kBeer}, {"mingcheng", "青岛啤酒"}});
    for (const Typed& typed : quantities) {
        SCOPED_TRACE(typed.typed);
        ClickItem("offered", "五花肉");
        TypeAndClick(*this, "shuliang", typed, "增加(F3)");
        if (!typed.number) {
            ExpectMessage(kNumberRefusal);
            EXPECT_EQ(Count("sp_ycl"), 0);
            continue;
        }
        EXPECT_EQ(Count("sp_ycl"), 1);
        EXPECT_EQ(Last("sp_ycl").Number("sl"), *typed.number);
        dm.db.ExecSql("delete from sp_ycl");
    }
}

// 修改数量 takes three decimals too, but only a quantity above 0: an emptied one is refused in the same
// words.
TEST_P(TypedStockNumbers, ARecipeQuantityIsChangedOnlyToOneAbove0) {
    Open<Txzycl_list_frm>(dm, Row{{"id", kBeer}, {"mingcheng", "青岛啤酒"}});
    ClickItem("offered", "五花肉");
    Click("增加(F3)");
    double kept = 1;
    for (const Typed& typed : FineQuantities()) {
        SCOPED_TRACE(typed.typed);
        ClickItem("chosen", "五花肉");
        Click("修改数量");
        if (TypeAndConfirm(*this, "edtshuliang", typed, "确定", "请填写大于零的数量")) kept = *typed.number;
        EXPECT_EQ(Last("sp_ycl").Number("sl"), kept);
    }
    EXPECT_EQ(Count("sp_ycl"), 1);
}

// A gain is received at the cost typed, which must be a price: read as 0, it would cheapen the stock.
TEST_P(TypedStockNumbers, AGainIsReceivedOnlyAtACostThatFits) {
    for (const Typed& typed : kUnsigned) {
        SCOPED_TRACE(typed.typed);
        const Rows lots = All("kc");
        Open<Tkcpd_py_frm>(dm, kBeer, kBar);
        EXPECT_EQ(Text("jinjia"), "3");
        Type("shuliang", "10");  // 8 in the books
        TypeAndClick(*this, "jinjia", typed, "确定");
        if (!typed.number) {
            ExpectMessage(kNumberRefusal);
            EXPECT_EQ(All("kc"), lots);
            Click("取消");
            continue;
        }
        EXPECT_THAT(Last("kc"),
                    HasFields(Row{{"shuliang", 2}, {"jinjia", *typed.number}, {"leixing", "库存盘盈"}}));
        dm.db.ExecSql("delete from kc where id = ?", {Last("kc").Id()});
    }
}

// From the 3 beers at 2.00 in the bar to the cellar: at most what the group holds, and never 0.
TEST_P(TypedStockNumbers, ATransferMovesOnlyAQuantityAbove0ThatIsThere) {
    double moved = 0;
    for (const Typed& typed : kPositiveQuantities) {
        SCOPED_TRACE(typed.typed);
        Open<Tkc_diaobo_frm>(dm, kBeer, kBar);
        Choose("to_ck_id", "酒窖");
        if (!TypeAndConfirm(*this, "shuliang", typed, "确定", "请填写当前正确的库存数量")) {
        } else if (moved + *typed.number > 3) {
            ExpectMessage("调拨数量不能大于当前库存数量");
            Click("取消");
        } else {
            moved = RoundTo(moved + *typed.number);
        }
        EXPECT_EQ(StockOnHand(dm, kBeer, kCellar), moved);
    }
    EXPECT_EQ(moved, 1.01);
}

// Counted stock has the four decimals of the book stock, and is never below 0.
TEST_P(TypedStockNumbers, ARawMaterialCountCellTakesOnlyStockThatCanBeThere) {
    const TypedFigures counts = FineQuantities();
    for (const Typed& typed : counts) {
        SCOPED_TRACE(typed.typed);
        Open<Tycl_kcpd_frm>(dm);
        EditCellAfresh("materials", 0, "shijishengyu", typed.typed);
        if (!typed.number) {
            ExpectMessage(kNumberRefusal);
            EXPECT_EQ(Cells("shijishengyu", "materials").first(), "8");
        } else {
            EXPECT_EQ(Cells("shijishengyu", "materials").first(), typed.shown);
        }
        Click("确定");
        EXPECT_EQ(Last("ycl_pdc_kc").Number("pdz_id"), Last("ycl_pdz").Id());
        EXPECT_EQ(dm.db.Scalar("select shuliang from yclkc where ycl_id = ?", {kPork}).Number(),
                  typed.number.value_or(8));
        dm.db.ExecSql("update yclkc set shuliang = 8 where ycl_id = ?", {kPork});
    }
}

TEST_P(TypedStockNumbers, AGiftOnOpeningTakesAQuantityAbove0) {
    dm.db.Insert("mfzs", {{"sp_id", kCola}, {"sp_mc", "可乐"}, {"shuliang", 1}, {"leixing", "每桌"}});
    for (const Typed& typed : kPositiveQuantities) {
        SCOPED_TRACE(typed.typed);
        dm.db.ExecSql("delete from mfzs where sp_id = ?", {kBeer});
        Open<Tmfzs_frm>(dm);
        TypeAndClick(*this, "edtshuliang", typed, "按人数");
        Click("选择商品");
        DoubleClickItem("grid", "青岛啤酒");
        if (!typed.number) {
            Refused("新增", "请填写正确的数量");
            EXPECT_EQ(Count("mfzs"), 1);
        } else {
            Click("新增");
            EXPECT_EQ(Last("mfzs").Number("shuliang"), *typed.number);
        }
    }
}

}  // namespace
}  // namespace mensaro::storeroom
