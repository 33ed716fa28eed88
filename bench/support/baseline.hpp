// Pairs each figure of a benchmark program with its baseline. Programs that link
// qovi_bench_main print, after their runs, every figure's time as a multiple of its
// baseline's time measured in the same run:
//
//   static const qovi_bench::Baseline kHome{"BM_HomeMemcpy", {"BM_HomeRender", "BM_HomeRenderFresh"}};
//
// A figure is named as the benchmark is registered; a name ending in '/' stands for every
// benchmark that starts with it ("BM_Qovi/" for "BM_Qovi/home", "BM_Qovi/search", ...),
// the baseline then being the one with the same next segment ("BM_Memcpy/" + "home", also
// for "BM_Qovi/home/real_time").
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace qovi_bench {

struct BaselinePair {
  std::string baseline;
  std::string figure;
};

// Every pair the program declared, in declaration order.
std::vector<BaselinePair>& baseline_pairs();

struct Baseline {
  Baseline(std::string baseline, std::initializer_list<std::string> figures) {
    for (const std::string& figure : figures) baseline_pairs().push_back({baseline, figure});
  }
};

}  // namespace qovi_bench
