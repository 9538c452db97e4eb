// The ten figures that a cashier mistypes, and what a number field makes of each: the tables that the tests
// feed into the windows, one mistype at a time.
#pragma once

#include <QString>

#include <array>
#include <optional>

#include "support/driver.h"

namespace mensaro {

// In this order in every table of outcomes.
inline constexpr const char* kMistypes[] = {"-1",          "-0.01", "1e5",    "abc",   "",
                                            "99999999999", "0.005", "12.345", "1,000", "１２"};

// What a field holds once a mistype is typed into it key by key, and the number that the window then takes:
// nothing where it must refuse it.
struct Outcome {
    QString shown;
    std::optional<double> stored;
};
using Outcomes = std::array<Outcome, std::size(kMistypes)>;
inline constexpr std::nullopt_t kRefused = std::nullopt;

// A mistype with its outcome, for tests that go through a table of them.
struct Typed {
    const char* typed;
    QString shown;
    std::optional<double> number;
};
using TypedFigures = std::array<Typed, std::size(kMistypes)>;

inline TypedFigures Typing(const Outcomes& outcomes) {
    TypedFigures figures;
    for (size_t i = 0; i < figures.size(); ++i)
        figures[i] = {kMistypes[i], outcomes[i].shown, outcomes[i].stored};
    return figures;
}

// Money or a quantity: no sign, two decimals, eight digits before the point. `empty` is what an empty field
// gives, `zero` what the 0.00 left of "0.005" gives.
inline Outcomes MoneyOutcomes(std::optional<double> empty = kRefused, std::optional<double> zero = 0) {
    return {{{"1", 1},
             {"0.01", 0.01},
             {"15", 15},
             {"", empty},
             {"", empty},
             {"99999999", 99'999'999},
             {"0.00", zero},
             {"12.34", 12.34},
             {"1000", 1000},
             {"12", 12}}};
}

// The same where the sign stays.
inline Outcomes SignedMoneyOutcomes(std::optional<double> empty = kRefused, std::optional<double> zero = 0) {
    Outcomes outcomes = MoneyOutcomes(empty, zero);
    outcomes[0] = {"-1", -1};
    outcomes[1] = {"-0.01", -0.01};
    return outcomes;
}

// A percentage: two decimals, at most 100.
inline Outcomes PercentOutcomes(std::optional<double> empty = kRefused) {
    Outcomes outcomes = MoneyOutcomes(empty);
    outcomes[5] = {"99", 99};
    outcomes[8] = {"100", 100};
    return outcomes;
}

// A whole number: a point can be typed, but no decimal after it; `most` is what is left of the eleven nines.
inline Outcomes WholeOutcomes(const QString& most, std::optional<double> empty = kRefused) {
    return {{{"1", 1},
             {"0.", 0},
             {"15", 15},
             {"", empty},
             {"", empty},
             {most, most.toDouble()},
             {"0.", 0},
             {"12.", 12},
             {"1000", 1000},
             {"12", 12}}};
}

// Types the mistype afresh into `field` of the open window, checks what the field shows and clicks `confirm`.
inline void TypeAndClick(Driver& ui, const QString& field, const Typed& typed, const QString& confirm) {
    ui.TypeAfresh(field, typed.typed);
    EXPECT_EQ(ui.Text(field), typed.shown);
    ui.Click(confirm);
}

// The same, and a mistype that must be refused is refused with `refusal`, and the window is left with 取消.
// The answer is whether the window took the figure.
inline bool TypeAndConfirm(Driver& ui, const QString& field, const Typed& typed, const QString& confirm,
                           const QString& refusal) {
    TypeAndClick(ui, field, typed, confirm);
    if (typed.number) return true;
    ui.ExpectMessage(refusal);
    ui.Click("取消");
    return false;
}

}  // namespace mensaro
