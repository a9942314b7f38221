// The ingredient editor's checks, change detection, code allocation and save.
#include "../rules/RulesFixture.h"

#include "core/maintenance/IngredientEditing.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using testing::FixtureDatabase;

// Builds a form with do-not-print off and no comment, which is what most cases need.
IngredientForm form(const std::string &name, const std::string &alcohol, int kind = kMeasureLiquid)
{
    return {name, alcohol, kind, false, ""};
}

TEST(IngredientEditing, CodesStartAt400AndReuseTheTopAfterADelete)
{
    FixtureDatabase fx;
    // Code 250 lies below the first own code, so the next code stays at 400.
    fx.addIngredient(250, "Gin", 80, kMeasureLiquid);
    EXPECT_EQ(*NextIngredientCode(fx.db), 400);
    const Result<int> first = SaveIngredient(fx.db, form("Own One", "0 pr."), 0, kAlcoholProof);
    ASSERT_TRUE(first.ok()) << first.errorString();
    EXPECT_EQ(*first, 400);
    const Result<int> second = SaveIngredient(fx.db, form("Own Two", "0 pr."), 0, kAlcoholProof);
    EXPECT_EQ(*second, 401);
    // Deleting the highest own code, 401, frees it, and it is handed out again.
    ASSERT_TRUE(DeleteIngredient(fx.db, 401).ok());
    EXPECT_EQ(*NextIngredientCode(fx.db), 401);
}

TEST(IngredientEditing, PastCode1500TheLowestFreeCodeIsTakenThenNewOnesAreRefused)
{
    FixtureDatabase fx;
    // A record at 1500 leaves 400 as the first free code. Filling 400 to 1499 except 777 leaves
    // 777 as the only free one. Once 777 is taken too, the next code is refused, and so is saving
    // a new ingredient.
    fx.addIngredient(1500, "Top", 0, kMeasureLiquid);
    EXPECT_EQ(*NextIngredientCode(fx.db), 400);
    for (int code = 400; code < 1500; ++code)
        if (code != 777)
            fx.addIngredient(code, "I" + std::to_string(code), 0, kMeasureLiquid);
    EXPECT_EQ(*NextIngredientCode(fx.db), 777);
    fx.addIngredient(777, "I777", 0, kMeasureLiquid);
    const Result<int> none = NextIngredientCode(fx.db);
    ASSERT_FALSE(none.ok());
    EXPECT_EQ(none.errorString(), kNoIngredientCodeMessage);
    EXPECT_FALSE(SaveIngredient(fx.db, form("Another", "0 pr."), 0, kAlcoholProof).ok());
}

TEST(IngredientEditing, ATableOf1500IngredientsTakesNoMore)
{
    FixtureDatabase fx;
    // Codes 1 to kMaxIngredientRecords fill the table. Deleting code 1000 makes room again, and
    // since 400 to 1500 are otherwise taken, 1000 is the code offered.
    for (int code = 1; code <= kMaxIngredientRecords; ++code)
        fx.addIngredient(code, "I" + std::to_string(code), 0, kMeasureLiquid);
    const Status refused = CanAddIngredient(fx.db);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.errorString(), kIngredientLimitMessage);
    ASSERT_TRUE(DeleteIngredient(fx.db, 1000).ok());
    EXPECT_TRUE(CanAddIngredient(fx.db).ok());
    EXPECT_EQ(*NextIngredientCode(fx.db), 1000);
}

TEST(IngredientEditing, ChecksRunInOrder)
{
    FixtureDatabase fx;
    fx.addIngredient(104, "Gin", 80, kMeasureLiquid);
    struct Case {
        IngredientForm form;
        int editCode;
        int unit;
        std::string failure;
    };
    // Order matters: a blank name is reported before the out-of-range 500. A duplicate is found
    // ignoring case and blanks, and a form being edited may keep its own name. Proof runs from 0
    // to 198 and percent from 0 to 99, and a dash ingredient is bounded like a liquid.
    const Case cases[] = {
        {form("   ", "500 pr."), 0, kAlcoholProof, kEmptyIngredientNameMessage},
        {form(" gIN ", "500 pr."), 0, kAlcoholProof, kDuplicateIngredientMessage},
        {form("GIN", "80 pr."), 104, kAlcoholProof, ""}, // its own name in another case
        {form("Vodka", "199 pr."), 0, kAlcoholProof, "Please choose an alcohol content between 0 and 198"},
        {form("Vodka", "100 %"), 0, kAlcoholPercent, "Please choose an alcohol content between 0 and 99"},
        {form("Vodka", "99 %"), 0, kAlcoholPercent, ""},
        {form("Bitters", "199 pr.", kMeasureDash), 0, kAlcoholProof, "Please choose an alcohol content between 0 and 198"},
        {form("Sugar", "500 pr.", kMeasureGrams), 0, kAlcoholProof, ""},  // no range for grams
        {form("Sugar", "1000 pr.", kMeasureGrams), 0, kAlcoholProof,     // but ALKOHOL holds three digits
         "Please choose an alcohol content between 0 and 198"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckIngredient(fx.db, c.form, c.editCode, c.unit), c.failure) << c.form.name << c.form.alcoholText;
}

TEST(IngredientEditing, WhatCountsAsAChange)
{
    const IngredientForm shown{"Gin", "37%", kMeasureLiquid, false, "dry"};
    struct Case {
        const char *what;
        IngredientForm now;
        bool content, printFlag, alcohol;
    };
    auto with = [&](auto change) {
        IngredientForm f = shown;
        change(f);
        return f;
    };
    // Names compare after trimming, and the alcohol text compares by its number, so "37%" and "37
    // %" are equal. A change of the number, or of the kind away from liquid, matters for alcohol.
    // Do-not-print is reported on its own, not as content.
    const Case cases[] = {
        {"nothing", shown, false, false, false},
        {"blanks round the name", with([](auto &f) { f.name = " Gin "; }), false, false, false},
        {"the same number retyped", with([](auto &f) { f.alcoholText = "37 %"; }), false, false, false},
        {"name", with([](auto &f) { f.name = "Dry Gin"; }), true, false, false},
        {"number", with([](auto &f) { f.alcoholText = "38 %"; }), true, false, true},
        {"liquid to dash", with([](auto &f) { f.kind = kMeasureDash; }), true, false, true},
        {"liquid to grams", with([](auto &f) { f.kind = kMeasureGrams; }), true, false, true},
        {"comment", with([](auto &f) { f.comment = "wet"; }), true, false, false},
        {"do not print", with([](auto &f) { f.doNotPrint = true; }), false, true, false},
    };
    for (const Case &c : cases) {
        const IngredientChange got = CompareIngredientForms(shown, c.now);
        EXPECT_EQ(got.content, c.content) << c.what;
        EXPECT_EQ(got.printFlag, c.printFlag) << c.what;
        EXPECT_EQ(got.alcoholRelevant, c.alcohol) << c.what;
    }
    // Grams to pieces is a content change but, unlike liquid to grams, not an alcohol-relevant
    // one.
    const IngredientForm grams{"Sugar", "0 pr.", kMeasureGrams, false, ""};
    IngredientForm pieces = grams;
    pieces.kind = kMeasurePieces;
    EXPECT_FALSE(CompareIngredientForms(grams, pieces).alcoholRelevant);
    EXPECT_TRUE(CompareIngredientForms(grams, pieces).content);
}

TEST(IngredientEditing, PercentDisplayKeepsTheStoredProofUnlessTheNumberChanged)
{
    FixtureDatabase fx;
    fx.addIngredient(104, "Gin", 75, kMeasureLiquid, true, false, true, "dry");
    // The stored proof 75 is shown as 37%, half of it with the .5 dropped.
    const IngredientForm shown = LoadIngredientForm(fx.db, 104, kAlcoholPercent);
    EXPECT_EQ(shown, (IngredientForm{"Gin", "37%", kMeasureLiquid, false, "dry"}));

    IngredientForm renamed = shown;
    renamed.name = "Old Tom";
    // The rename leaves the number untouched, so the stored 75 is kept rather than turned back
    // from 37% into 74.
    ASSERT_TRUE(SaveIngredient(fx.db, renamed, 104, kAlcoholPercent).ok());
    ASSERT_TRUE(fx.db.ingredients().seekCode(104));
    Ingredient stored = fx.db.ingredients().read();
    EXPECT_EQ(stored.name, "Old Tom");
    EXPECT_EQ(stored.alkohol, 75);

    IngredientForm stronger = renamed;
    stronger.alcoholText = "38 %";
    stronger.doNotPrint = true;
    // A changed number is converted: 38 % becomes 76 proof. Do-not-print is stored as wichtig 1.
    ASSERT_TRUE(SaveIngredient(fx.db, stronger, 104, kAlcoholPercent).ok());
    ASSERT_TRUE(fx.db.ingredients().seekCode(104));
    stored = fx.db.ingredients().read();
    EXPECT_EQ(stored.alkohol, 76);
    EXPECT_EQ(stored.wichtig, 1);
    EXPECT_TRUE(stored.h1); // home bars survive an edit
    EXPECT_TRUE(stored.h3);
    // Both edits rewrite the one record; neither appends another.
    EXPECT_EQ(fx.db.ingredients().table().recordCount(), 1u);
}

TEST(IngredientEditing, ANewIngredientIsOneRecordWithItsDefaults)
{
    FixtureDatabase fx;
    const Result<int> code =
        SaveIngredient(fx.db, {" Sloe Gin ", "26 pr.", kMeasureLiquid, true, "red\nberries"}, 0, kAlcoholProof);
    ASSERT_TRUE(code.ok());
    ASSERT_TRUE(fx.db.ingredients().seekCode(*code));
    const Ingredient got = fx.db.ingredients().read();
    EXPECT_EQ(got, (Ingredient{400, "Sloe Gin", 26, kMeasureLiquid, false, false, false, 1, 0, 0, 0, "red\r\nberries"}));
}

TEST(IngredientEditing, OnlyOwnIngredientsMayBeDeleted)
{
    // Codes below 400 are refused with the shipped message, while 400 and up may be deleted.
    EXPECT_EQ(IngredientDeleteRefusal(399), kShippedIngredientMessage);
    EXPECT_EQ(IngredientDeleteRefusal(400), "");
    EXPECT_EQ(IngredientInUseMessage("Gin", 3), "The ingredient 'Gin' cannot be deleted as there are 3 drinks which use it.");
    EXPECT_EQ(IngredientEditQuestion(12), "12 recipes require this ingredient.\rDo you want to save your changes?");
}

TEST(IngredientEditing, AlcoholFieldKeepsDigitsAndStaysInRange)
{
    // Filtering drops blanks and non-digits and rewrites the unit suffix: "  4x0 pr." keeps 40,
    // and "-3%" keeps 3 and gains a blank before the %.
    EXPECT_EQ(FilterAlcoholText("  4x0 pr.", kAlcoholProof), "40 pr.");
    EXPECT_EQ(FilterAlcoholText("-3%", kAlcoholPercent), "3 %");
    // Stepping stops at the top of each range (198 proof, 99 percent) and at 0.
    EXPECT_EQ(StepAlcoholText("198 pr.", kAlcoholProof, +1), "198 pr.");
    EXPECT_EQ(StepAlcoholText("99 %", kAlcoholPercent, +1), "99 %");
    EXPECT_EQ(StepAlcoholText("0 %", kAlcoholPercent, -1), "0 %");
    EXPECT_EQ(StepAlcoholText("40 pr.", kAlcoholProof, -1), "39 pr.");
}

} // namespace
} // namespace tarvo
