// The settings that are loaded once and then read from memory.
#pragma once

#include "core/vocabulary.h"
#include "platform/db/database.h"
#include "platform/files/ini_file.h"

namespace mensaro {

// Print and checkout settings, from the rows of xtsz1 and from [printSet] of sys.ini.
struct Txtsz1 {
    // Rows that are missing are inserted with the defaults below.
    static Txtsz1 Load(Database& db, const IniFile& ini);
    // Stores the fields that differ from `before`, and so leaves alone what another till has changed
    // meanwhile.
    void SaveChanges(const Txtsz1& before, Database& db, IniFile& ini) const;

    bool QuanBuDaYin = false;           // print whole-order tickets
    bool DaYinFenLeiMingCheng = false;  // print category names on tickets
    QString QuanBuDaYinJi;              // printer of whole-order tickets
    bool FenChuDaYin = false;           // print per kitchen
    int FenChuDaYinFangShi = -1;        // 0 one ticket per dish, else one per category
    bool ZongDanDaBaoMingXi = false;    // stored, but consulted by no ticket
    bool FenDanDaBaoMingXi = false;     // list a package's parts on tickets
    bool DaYinCuiCai = false;           // print urge tickets
    QString CuiCaiDaYinJi;
    bool isqiantai = false;  // print receipts
    QString qiantaiPrint;
    int ZhangDanYangShi = 1;          // 0 the A4 bill, 1 the receipt
    bool PrintDetail = false;         // list a package's parts on receipts
    QString KaiDanShangPinMingCheng;  // the item put on every new bill
    QString KaiDanShangPinBianHao = "0";
    QString KaiDanShangPinLeiXing = kPerGuest;
    bool ZengJiaMianFeiShangPin = false;  // add the free goods to every new bill
    QString portName = kDefaultTill;      // this till's name; not stored
    bool DaYinChuanCai = false;           // print pass-on tickets
    QString ChuanCaiDaYinJi;
    int JieZhangYouHuiFangShi = 0;     // default rounding mode at checkout
    QString JieZhangMoLingDao = "元";  // and its unit
    int FangJianZheKouLeiXing = 0;     // kind of room discount
    int QuanBuDaYinFenShu = 1;         // copies
    int ChuanCaiDaYinFenShu = 1;
    int FenChuDaYinFenShu = 1;
    int qiantaifs = 1;
    QString TuiCaiDaYinLeiXing = "0000";  // return tickets go to: own, category, pass-on, whole-order printer
    QString TuiCaiDaYinJi;
};

// [sjsz] of sys.ini.
struct Tsjsz {
    static Tsjsz Load(const IniFile& ini);

    int RefreshInterval = 300000;        // of the table map, in milliseconds
    QString jzhzt = table_state::kFree;  // a table's state after checkout
    bool isAutoKX = false;               // a table being cleaned turns free by itself
    int AutoKXSJ = 10;                   // after so many minutes
    int jzdno = 0;                       // the rule for bill numbers
};

// Staff commissions on members and bills, from the rows of xtsz.
struct CommissionSettings {
    static CommissionSettings Load(Database& db);
    void Save(Database& db) const;

    double YgJieShaoHyTc = 0;   // for introducing a member
    double HyChongZhiYgTc = 0;  // on a top-up
    bool JsrTcFs = false;       // a bill's introducer earns a fixed amount, not a percentage
    double JsrTcZ = 0;          // that amount or percentage
};

}  // namespace mensaro
