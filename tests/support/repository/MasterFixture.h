#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace VRDA::Tests::Support::Repository {

// A named piece of master data: the rows of a few tables that belong together (a fight with its
// enemies and rewards, the cards with their skills). Sets live in tests/support/repository/sets,
// one file per feature; a set may lean on another, which its comment names and the test adds too.
struct MasterSet {
    std::string name;
    std::string sql;
};

// A fixture master.db: the whole master schema, then the sets in the order added (a set added
// twice is applied once), then the test's own SQL (changes to a set's rows, extra rows).
//   MasterFixture().With(Sets::Items()).With(Sets::Battles()).Sql("UPDATE m_battle ...").Build(path);
class MasterFixture {
public:
    MasterFixture& With(const MasterSet& set);
    MasterFixture& Sql(std::string sql);

    // Writes the file at path (replacing any) and answers path.
    std::filesystem::path Build(const std::filesystem::path& path) const;

private:
    std::vector<MasterSet> m_sets;
    std::vector<std::string> m_sql;
};

}  // namespace VRDA::Tests::Support::Repository
