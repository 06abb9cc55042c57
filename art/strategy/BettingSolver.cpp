/*
 * Works out a betting strategy by playing sampled deals through over and over and gathering
 * regrets for each spot. Run picks a deal and hands fresh rules to Walk, which weighs the legal
 * moves of a spot and calls After for each; After plays the move on a copy of the rules and either
 * calls Walk again or returns the traverser's gain. Both lean on the deal and weight that Run sets
 * before each walk. The results gather in spots, which Save and Load carry from run to run and
 * AddTo puts into the table.
 */
#include "BettingSolver.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>

#include "SeatView.h"

namespace {

constexpr std::int32_t Stack = 1000; // deep enough that no stack runs out within a deal
constexpr std::int32_t Ante = 5;
constexpr std::string_view CheckpointMark = "POKERCFR";
constexpr std::uint32_t CheckpointFormat = 1;

// The tree knows a single size of raise, so every raise is played as Raise25.
engine::BetAction MoveOf(engine::MixedMove move) {
    switch (move) {
    case engine::MixedMove::Fold:
        return engine::Fold;
    case engine::MixedMove::CheckOrCall:
        return engine::CheckOrCall;
    case engine::MixedMove::Raise:
        break;
    }
    return engine::Raise25;
}

int SeatOf(engine::Side side) {
    return side == engine::Side::Player ? 0 : 1; // the player's place opens every round
}

// The bytes go out in the machine's own order, so a checkpoint is meant for machines of the same
// byte order. Get must read with the same types in the same sequence.
template <typename T> void Put(std::string& out, T value) {
    const auto raw = std::bit_cast<std::array<char, sizeof(T)>>(value);
    out.append(raw.data(), raw.size());
}

// On a short read the value stays as it was, and false tells the caller that the file ended too
// early.
template <typename T> bool Get(std::istream& in, T& value) {
    std::array<char, sizeof(T)> raw{};
    if (!in.read(raw.data(), raw.size())) {
        return false;
    }
    value = std::bit_cast<T>(raw);
    return true;
}

} // namespace

// The deals are held by reference: the caller's vector must outlive the solver and stay unchanged
// while it runs.
BettingSolver::BettingSolver(bool jokers, std::uint8_t cycles, const std::vector<SampledDeal>& deals,
                             std::uint64_t seed)
    : jokers(jokers), cycles(cycles), deals(deals), seed(seed) {}

double BettingSolver::After(const engine::DealRules& rules, engine::Side side, engine::MixedMove move,
                            int traverser, double reachSelf, double reachOther) {
    engine::DealRules next = rules;
    const engine::MoveAnswer answer = next.Apply(side, MoveOf(move), cycles);
    const engine::Side mine = traverser == 0 ? engine::Side::Player : engine::Side::Computer;
    // The gain is counted from the start of the deal, antes included: a traverser left with 985 of
    // the 1000 gets -15. The lambda sees next by reference, so it must be called after the last
    // change to the rules.
    const auto money = [&] {
        return (mine == engine::Side::Player ? next.PlayerMoney : next.ComputerMoney) - Stack;
    };
    switch (answer.Next) {
    case engine::AfterMove::OtherSidesTurn:
        return Walk(next, traverser, reachSelf, reachOther);
    case engine::AfterMove::DrawOpens:
        // No cards are drawn here, since the sample already holds what each seat drew and its
        // bucket afterwards; the rules are just moved on to the second betting.
        next.BeginExchange();
        next.OpenSecondBetting();
        return Walk(next, traverser, reachSelf, reachOther);
    case engine::AfterMove::Showdown:
        // The winner was settled when the deal was sampled, so no hands are compared here.
        next.Settle(deal->Result);
        return money();
    case engine::AfterMove::BankCarriedOver:
        // Both paid alike into a bank the next deal plays for: half of it is as good as each side's.
        return money() + next.Bank / 2.0;
    case engine::AfterMove::Folded:
    case engine::AfterMove::Ignored:
        break;
    }
    return money();
}

// Returns what the deal is worth to the traverser from this point on. reachSelf and reachOther are
// the chances that the traverser's and the other seat's own choices lead here.
double BettingSolver::Walk(const engine::DealRules& rules, int traverser, double reachSelf,
                           double reachOther) {
    const engine::Side side = rules.ToMove;
    const int seat = SeatOf(side);
    const int round = rules.ExchangeCount != 0 ? 1 : 0;
    const auto index = static_cast<std::size_t>(seat);
    const int bucket = round == 0 ? deal->Before[index] : deal->After[index];
    const engine::StrategySpot where =
        engine::SpotOf(rules, side, cycles, jokers, bucket, deal->Drew[index], deal->Drew[1 - index]);
    // A spot seen for the first time starts with zeros. The walks below may add spots, but an
    // unordered_map keeps references to its elements valid when it grows, so this one holds until
    // the update at the end.
    Spot& spot = spots[engine::KeyOf(where)];

    // The order is that of MixedMove, as the index is cast to it below. Folding needs a raise to
    // answer, while checking or calling is open at every spot, so the count of legal moves is
    // never zero.
    std::array<bool, 3> legal{rules.LastRaise > 0, true,
                              engine::MayRaise(rules, side, cycles) &&
                                  rules.RoundRaises[static_cast<std::size_t>(round)] < RaiseCap};
    std::array<double, 3> strategy{};
    double positive = 0;
    for (std::size_t move = 0; move < strategy.size(); ++move) {
        positive += legal[move] ? spot.Regret[move] : 0;
    }
    const double legalCount = std::count(legal.begin(), legal.end(), true);
    for (std::size_t move = 0; move < strategy.size(); ++move) {
        // Regret matching: each legal move is played in proportion to its regret, so regrets of 3,
        // 0 and 1 give 0.75, 0 and 0.25. With no positive regret the legal moves share evenly.
        strategy[move] = !legal[move] ? 0 : positive > 0 ? spot.Regret[move] / positive : 1 / legalCount;
    }

    std::array<double, 3> values{};
    double value = 0;
    for (std::size_t move = 0; move < strategy.size(); ++move) {
        // A move the other seat never plays adds nothing to the value and is skipped. The
        // traverser's own are walked even at chance 0, because their regret needs a value.
        if (!legal[move] || (seat != traverser && strategy[move] == 0)) {
            continue;
        }
        const auto mixed = static_cast<engine::MixedMove>(move);
        values[move] = seat == traverser
                           ? After(rules, side, mixed, traverser, reachSelf * strategy[move], reachOther)
                           : After(rules, side, mixed, traverser, reachSelf, reachOther * strategy[move]);
        value += strategy[move] * values[move];
    }
    if (seat == traverser) {
        for (std::size_t move = 0; move < strategy.size(); ++move) {
            if (legal[move]) {
                // Regret is weighed by the other seat's reach and cut off at zero, so a bad move
                // can come back quickly: 2 + 0.5 * (-10 - 0) is -3 and is stored as 0.
                spot.Regret[move] = std::max(0.0, spot.Regret[move] + reachOther * (values[move] - value));
                // The average is weighed by the traverser's own reach instead: weight 3, reach 0.5
                // and chance 0.5 add 0.75.
                spot.Sum[move] += weight * reachSelf * strategy[move];
            }
        }
    }
    return value;
}

bool BettingSolver::Run(std::uint64_t iterations, const std::string& checkpoint, std::uint64_t every,
                        std::string& error) {
    // A named file that does not exist yet is no error; the solve then starts from nothing.
    if (!checkpoint.empty() && std::filesystem::exists(checkpoint) && !Load(checkpoint, error)) {
        return false;
    }
    while (done < iterations && !deals.empty()) {
        // The choice hangs on the seed and the iteration's number alone, so a resumed run takes
        // the same deals as an unbroken one.
        deal = &deals[MixedSeed(seed, done) % deals.size()];
        // Linear averaging: later iterations, nearer the solution, weigh more.
        weight = static_cast<double>(done / 2 + 1);
        engine::DealRules rules;
        rules.NewGame(Stack);
        rules.BeginDeal();
        rules.TakeAntes(Ante);
        Walk(rules, static_cast<int>(done % 2), 1, 1);
        ++done;
        if (!checkpoint.empty() && every > 0 && done % every == 0 && !Save(checkpoint, error)) {
            return false;
        }
    }
    return checkpoint.empty() || Save(checkpoint, error);
}

void BettingSolver::AddTo(engine::StrategyTable& table) const {
    std::vector<std::uint32_t> keys;
    for (const auto& [key, spot] : spots) {
        // Spots without a sum, such as those where the seat's own reach was always 0, have no
        // average to give and are left out.
        if (spot.Sum[0] + spot.Sum[1] + spot.Sum[2] > 0) {
            keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end());
    for (const std::uint32_t key : keys) {
        table.Set(key, spots.at(key).Sum);
    }
}

// Load compares these bytes as a whole, so any difference in them refuses the file. The number of
// iterations is not among them, which lets a finished solve be taken further with a higher target.
std::string BettingSolver::Header() const {
    std::string out(CheckpointMark);
    Put(out, CheckpointFormat);
    Put(out, seed);
    Put(out, static_cast<std::uint64_t>(deals.size()));
    Put(out, static_cast<std::uint32_t>(jokers ? 1 : 0));
    Put(out, static_cast<std::uint32_t>(cycles));
    return out;
}

bool BettingSolver::Save(const std::string& path, std::string& error) const {
    std::vector<std::uint32_t> keys;
    for (const auto& [key, spot] : spots) {
        keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end()); // the same file for the same state
    std::string out = Header();
    Put(out, done);
    Put(out, static_cast<std::uint64_t>(keys.size()));
    for (const std::uint32_t key : keys) {
        const Spot& spot = spots.at(key);
        Put(out, key);
        for (std::size_t move = 0; move < spot.Regret.size(); ++move) {
            Put(out, spot.Regret[move]);
            Put(out, spot.Sum[move]);
        }
    }
    // Written beside and renamed over: a stop while writing leaves the last checkpoint whole.
    const std::string written = path + ".new";
    {
        std::ofstream file(written, std::ios::binary | std::ios::trunc);
        if (!file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
            error = "cannot write the checkpoint " + written;
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(written, path, failure);
    if (failure) {
        error = "cannot write the checkpoint " + path + ": " + failure.message();
        return false;
    }
    return true;
}

bool BettingSolver::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    const std::string header = Header();
    std::string read(header.size(), '\0');
    if (!file.read(read.data(), static_cast<std::streamsize>(read.size()))) {
        error = "the checkpoint " + path + " is damaged; remove it to start again";
        return false;
    }
    if (read != header) {
        error = "the checkpoint " + path +
                " belongs to another solve (seed, deals or rules); remove it to start again";
        return false;
    }
    std::uint64_t count = 0;
    std::unordered_map<std::uint32_t, Spot> loaded;
    std::uint64_t loadedDone = 0;
    bool whole = Get(file, loadedDone) && Get(file, count);
    for (std::uint64_t at = 0; whole && at < count; ++at) {
        std::uint32_t key = 0;
        Spot spot;
        whole = Get(file, key);
        for (std::size_t move = 0; whole && move < spot.Regret.size(); ++move) {
            whole = Get(file, spot.Regret[move]) && Get(file, spot.Sum[move]);
        }
        loaded.emplace(key, spot);
    }
    if (!whole || file.peek() != std::char_traits<char>::eof()) {
        error = "the checkpoint " + path + " is damaged; remove it to start again";
        return false;
    }
    // The state is replaced only once the whole file has been read, so a damaged one leaves the
    // solver as it was.
    spots = std::move(loaded);
    done = loadedDone;
    return true;
}
