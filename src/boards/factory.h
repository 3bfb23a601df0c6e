#pragma once

#include <memory>

namespace vorna {

class CBoard;
class CBoardHost;

// The board of a title, or null when no title has this id.
std::unique_ptr<CBoard> CreateBoard(CBoardHost& host, int id);

// A board class is known only to its own source, which hands the factory its constructor by ending with
//     template BoardMaker MakeBoard<CBoardName>;
using BoardMaker = std::unique_ptr<CBoard>(CBoardHost& host);

template <typename Board>
std::unique_ptr<CBoard> MakeBoard(CBoardHost& host);

} // namespace vorna
