// Reading a 5,000-row novel script into rows with the text rows laid out, beside a plain CSV read of
// the same text: the row building and the line layout should cost less than the CSV read itself.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/toolkit/CsvReader.h"
#include "ui/scene/story/sto006/data/NovelCommandManager.h"

namespace {

using VRDA::UI::Scene::Story::STO006::Data::NovelCommandManager;

constexpr int ROWS = 5000;

// Half the rows are spoken lines of 60 to 90 characters with the name placeholders, the rest
// stage rows with arguments.
std::string Script() {
    std::string text = "LabelId,Command,Arg1,Arg2,Arg3,Arg4,Arg5,Arg6,Arg7,Arg8,Arg9,Arg10,Text,Text2,Wait\n";
    for (int i = 0; i < ROWS; ++i) {
        if (i % 2 == 0) {
            std::string line = "%名前%、今日の練習はここまでだ。";
            for (int k = 0; k < 4 + i % 3; ++k) {
                line += "明日も同じ時間にリングで待っているからな！";
            }
            text += ",1,101,voice_story_010101_" + std::to_string(i) + ",,,,,,,,,\"" + line + "\",ハヤト,\n";
        } else {
            text += "label_" + std::to_string(i) + ",5,101,,2,1,3,1,1,,,,,,1\n";
        }
    }
    return text;
}

void BM_ParseCommand(benchmark::State& state) {
    const std::string text = Script();
    NovelCommandManager manager;
    manager.SetName("ユイ", "春野");
    for (auto _ : state) {
        // The rows are read where the finished task holds them, as the CSV read's are where it
        // answers them: a copy of every row would be the benchmark's own cost.
        auto parsed = manager.ParseCommand(text);
        benchmark::DoNotOptimize(parsed.Result());
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_ParseCommand)->Unit(benchmark::kMillisecond);

void BM_CsvRead(benchmark::State& state) {
    const std::string text = Script();
    for (auto _ : state) {
        auto rows = Platform::Toolkit::CsvReader::Parse(text);
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * ROWS);
}
BENCHMARK(BM_CsvRead)->Unit(benchmark::kMillisecond);

}  // namespace
