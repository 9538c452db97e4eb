/*
 * Follows raw materials from recipe to stocktaking: dishes ordered use up pork in theory, and a
 * count replaces the theoretical rest. The orders are written straight into the sales tables, so
 * the tests decide which lines exist before and after a sheet is prepared. Saving a sheet marks
 * the order lines it covered, and later ones keep reducing the stock. The window tests repeat this
 * by hand, together with the upkeep of materials, categories and recipes.
 */
#include "stock/materials/materials.h"

#include "stock/materials/recipes.h"
#include "stock/materials/stocktaking.h"
#include "stock/materials/ui/material_list.h"
#include "stock/materials/ui/recipe_window.h"
#include "stock/materials/ui/stocktaking_windows.h"
#include "storeroom.h"

namespace mensaro::storeroom {
namespace {

// A portion uses 0.25 of pork.
int AddStew(Tdm& dm) {
    const int stew = dm.db.Insert("sp", {{"mingcheng", "红烧肉"}, {"danwei", "份"}});
    AddRecipeLine(dm, stew, kPork, 0.25);
    return stew;
}

// The fields in more replace the defaults, which describe a plain dish that is neither a package
// nor kept in stock.
int Order(Tdm& dm, int dish, double quantity, const Row& more = {}) {
    return dm.db.Insert(
        "xsc", Row{{"sp_id", dish}, {"shuliang", quantity}, {"sp_dbsp", 0}, {"sp_sfjkc", 0}}.With(more));
}

// Writes the package as an order line and its content as a separate row; portions counts per
// package, so 2 packages of 0.5 make one portion.
void OrderPackage(Tdm& dm, double quantity, int part, double portions) {
    const int line = Order(dm, 99, quantity, {{"sp_dbsp", 1}});
    dm.db.Insert("xsc_dbmx", {{"xsc_id", line}, {"mx_id", part}, {"shuliang", portions}});
}

class RawMaterials : public Rules {};
ON_BOTH_ENGINES(RawMaterials);

TEST_P(RawMaterials, AStocktakingCountsOnlyTheLinesBehindItsFigures) {
    const int stew = AddStew(dm);
    // Beer is kept in stock itself, so this recipe line must never use up pork, whether beer is
    // ordered alone or in a package.
    AddRecipeLine(dm, kBeer, kPork, 1);
    Order(dm, stew, 10);
    OrderPackage(dm, 2, stew, 0.5);
    Order(dm, kBeer, 3, {{"sp_sfjkc", 1}});
    OrderPackage(dm, 2, kBeer, 1);
    // The stew takes 10 × 0.25 = 2.5 and the packages 2 × 0.5 × 0.25 = 0.25, which leaves 8 - 2.75
    // = 5.25.
    EXPECT_EQ(Texts(ListMaterialStock(dm, {{1}}, "肉"), "shuliang"), QStringList{"5.25"});

    StocktakingSheet sheet = PrepareStocktaking(dm);
    sheet.materials[0].Set("shijishengyu", 5);
    // These two orders come after the sheet was prepared, so its figures do not include them.
    OrderPackage(dm, 1, stew, 1);
    Order(dm, stew, 2);
    const int id = SaveStocktaking(dm, sheet, "月底");
    // The lines behind the sheet are settled by now; saving it again would count them twice.
    EXPECT_REFUSED(SaveStocktaking(dm, sheet, ""), "其他终端");

    EXPECT_EQ(Ints(All("xsc"), "ispandian"), QList<int>({id, id, id, id, 0, 0}));
    EXPECT_EQ(Texts(ListMaterials(dm), "shuliang"), QStringList({"5", "0"}));
    // The counted 5 less the later orders, 0.25 for the package and 0.5 for the two portions.
    EXPECT_EQ(Texts(ListMaterialStock(dm), "shuliang"), QStringList({"4.25", "0"}));
    const StocktakingSheet stored = LoadStocktaking(dm, id);
    // Beer 3, stew 10 and 4 packages: a package is listed as sold, not split into its content.
    EXPECT_EQ(Texts(stored.dishes, "shuliang"), QStringList({"3", "10", "4"}));
    EXPECT_THAT(
        stored.materials.first(),
        HasFields(Row{{"shuliang", 8}, {"lilunshiyong", 2.75}, {"lilunshengyu", 5.25}, {"shijishengyu", 5}}));
}

TEST_P(RawMaterials, WhatIsBoughtWhileCountingComesOnTopOfTheCount) {
    StocktakingSheet sheet = PrepareStocktaking(dm);
    sheet.materials[0].Set("shijishengyu", 7.3);
    Book(AddTill().dm, MaterialPurchases().forth, 4);
    SaveStocktaking(dm, sheet, "");
    // The 4 bought by the other till are added to the 7.3 counted, because they were not there
    // when the sheet was prepared.
    EXPECT_EQ(Texts(ListMaterials(dm), "shuliang"), QStringList({"11.3", "0"}));
}

TEST_P(RawMaterials, ADeletedOneLeavesNamelessStockAndRecipeLines) {
    const int stew = AddStew(dm);
    DeleteMaterial(dm, kPork);
    // The recipe line outlives its material and merely loses the name, and the stock keeps its 8.
    // A stocktaking must still cope with that.
    EXPECT_EQ(Texts(ListRecipe(dm, stew), "mingcheng"), QStringList{""});
    EXPECT_EQ(Texts(ListMaterialStock(dm), "shuliang"), QStringList{"8"});
    SaveStocktaking(dm, PrepareStocktaking(dm), "");
    EXPECT_EQ(ListStocktakings(dm, DayRange::Day(dm.Today())).size(), 1);
}

class MaterialWindows : public Windows {};

TEST_F(MaterialWindows, MaterialsAreFiledUnderTheirOwnCategories) {
    Open<Tsp_ycl_frm>(dm);
    Click("新增分类");
    TypeText("调料");
    Press(Qt::Key_Return);
    Click("新增");
    Refused("确定", "请填写编号");
    Type("zbianhao", "Y1");
    Type("mingcheng", "花椒");
    Type("jinjia", "8.5");
    Refused("确定", "请填写商品分类");
    Click("查找");
    Screenshot();
    DoubleClickItem("tree", "调料");
    Screenshot();
    Click("确定");
    Screenshot();

    ClickItem("tree", "调料");
    // A category in use cannot go, which is why the loop at the end deletes the material before
    // the category.
    Refused("删除分类", "该节点下有商品信息，不能删除");
    Click("修改分类");
    Type("mingcheng", "香料");
    Click("确定");
    // The material shows the new name of its category without having been edited itself.
    EXPECT_THAT(
        Grid().AllRows(),
        testing::ElementsAre(HasFields(Row{{"pinyin", "hj"}, {"jinjia", 8.5}, {"yclfl_mingcheng", "香料"}})));
    for (const char* command : {"删除", "删除分类"}) {
        Click(command);
        Answer("是否删除", true);
    }
    // The category that was there from the start remains.
    EXPECT_EQ(Count("yclfl"), 1);
}

TEST_F(MaterialWindows, TheRecipeFollowsTheCurrentDish) {
    const int stew = AddStew(dm);
    db.Insert("sp", {{"mingcheng", "米饭"}});
    Open<Tsp2ycl_frm>(dm);
    ClickItem("grid", "米饭");
    Click("增加菜品配料");
    TypeText("Y2");
    Press(Qt::Key_Return);
    // The first Return searches for Y2, the second adds the rice found; the refused duplicate
    // below proves that it was added.
    Press(Qt::Key_Return);
    DoubleClickItem("offered", "五花肉");
    ClickItem("chosen", "五花肉");
    Click("删除");
    Answer("是否删除", true);
    DoubleClickItem("offered", "大米");
    ExpectMessage("不能添加重复的商品");
    Click("修改数量");
    Type("edtshuliang", "0.0004");
    EXPECT_EQ(Text("edtshuliang"), "0.000");  // a recipe takes three decimals
    Refused("确定", "请填写大于零的数量");
    Type("edtshuliang", "");
    Refused("确定", "请填写大于零的数量");  // an emptied quantity is no quantity either
    Type("edtshuliang", "0.151");
    Screenshot();
    Press(Qt::Key_Return);
    Screenshot();
    Click("关闭");
    // 0.151 kilos at 6.00 a kilo cost 0.906, shown with three decimals.
    EXPECT_EQ(Cells("xjjine", "recipe"), QStringList{"0.906"});

    ClickItem("grid", "米饭");
    Press(Qt::Key_Up);
    EXPECT_EQ(Cells("mingcheng", "recipe"), QStringList{"五花肉"});
    // On a dish this opens its average price, typed into a field of the same name as the recipe
    // quantity.
    DoubleClickItem("grid", "红烧肉");
    Type("edtshuliang", "7.5");
    Click("确定");
    EXPECT_EQ(db.Get("sp", stew).Number("avgprice"), 7.5);
    Screenshot();
    Click("删除配料");
    Answer("是否删除", true);
    EXPECT_TRUE(Grid("recipe").IsEmpty());
}

TEST_F(MaterialWindows, CountsSurviveAFailedStocktakingAndCanBeLookedUp) {
    Order(dm, AddStew(dm), 10);
    Open<Tycl_kc_frm>(dm);
    Screenshot();
    Click("打印");
    // The 10 portions ordered use 2.5 of the 8.
    EXPECT_THAT(PrintPreview(printers), Has("五花肉 公斤 5.5"));
    Press(Qt::Key_Escape);

    Open<Tycl_kcpd_frm>(dm);
    EditCell("materials", 0, "shijishengyu", "5.2");
    Type("bz", "月中盘点");
    Screenshot();
    // Fails late, when order lines may already be marked; the count of zero below shows that those
    // marks were undone.
    till.FailAt("update xsc_dbmx");
    Refused("确定", "盘点失败");
    EXPECT_EQ(Count("xsc", "ispandian > 0"), 0);
    // Nothing is typed again, so the saved 5.2 and the remark further down must have survived the
    // failure in the window.
    Click("确定");

    Open<Tycl_kcpd_ck_frm>(dm);
    Screenshot();
    Click("查看详细");
    Screenshot();
    EXPECT_EQ(Cells("shijishengyu", "materials"), QStringList({"5.2", "0"}));
    EXPECT_EQ(Text("bz"), "月中盘点");
}

}  // namespace
}  // namespace mensaro::storeroom
