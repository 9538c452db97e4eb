#include "core/tdm.h"

namespace mensaro {
namespace {

constexpr int kDefaultBroadcastPort = 8990;

}  // namespace

void Tdm::Require(Right right) const {
    if (!LoginUser.May(right)) throw Refusal("您没有操作该功能的权限");
}

bool Tdm::Run(Command command, QWidget* parent, const Row& arguments) {
    const CommandBinding binding = commands.value(command);
    if (!binding.handler) throw Error(QString("命令 %1 不可用").arg(static_cast<int>(command)));
    Require(binding.right);
    return binding.handler(parent, arguments);
}

bool Tdm::UsesPrintServer() {
    const Txtsz1& settings = Settings1;
    for (const QString& printer : {settings.QuanBuDaYinJi, settings.ChuanCaiDaYinJi, settings.CuiCaiDaYinJi,
                                   settings.qiantaiPrint, settings.TuiCaiDaYinJi}) {
        if (!printer.isEmpty() && printer != kPdfPrinter) return true;
    }
    try {
        return db.Scalar(
                     "select count(*) from spfl where coalesce(dyj, '') not in ('', ?) "
                     "or coalesce(dyj2, '') not in ('', ?)",
                     {QString(kPdfPrinter), QString(kPdfPrinter)})
                   .Int() > 0;
    } catch (const Error&) {
        return true;  // cannot tell: rather warn once too often
    }
}

void Tdm::LoadAllSettings() {
    LoadSettings();
    LoadCommissionSettings();
    LoadMealPeriods();
    TimeSettings = Tsjsz::Load(ini);
    const int port = ini.ReadInt("BroadCast", "duankou");
    BroadcastPort = port > 10000 && port < 20000 ? port : kDefaultBroadcastPort;
}

void Tdm::LoadSettings() {
    const QString till = Settings1.portName;
    Settings1 = Txtsz1::Load(db, ini);
    Settings1.portName = till;
    LoginUI = ini.ReadInt("WorkPattern", "LoginUI", 1);
    DCBNO = ini.ReadBool("DCBSet", "DCBNO");
    ScreenCMP = ini.ReadBool("Screen", "CMP");
}

void Tdm::LoadCommissionSettings() {
    Commission = CommissionSettings::Load(db);
}

void Tdm::LoadMealPeriods() {
    TimeBetween = TTimeBetween::Load(db);
}

}  // namespace mensaro
