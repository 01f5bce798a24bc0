// The stand-in servers as the benchmark needs them: always the same matches, on a clock that moves only on request.
// Each line of input lets time pass until the player has something to see or do. The answer is the player's move,
// "X Z X Z", or else "pass" or "wait". The end of the input ends the servers.

#include "standin/Server.h"

#include <poll.h>

#include <iostream>

namespace hexleap::standin
{
namespace
{

constexpr int Maps = 3;
constexpr int LongestSkipSeconds = 60;
constexpr std::chrono::milliseconds Tick(1);

class Referee
{
public:
    explicit Referee(ServerOptions options) : m_options(std::move(options)), m_server(m_options)
    {
        ChooseNextMatch();
        m_options.match.arrange = [this](Match& match) {
            m_match = &match;
            ++m_matches;
            ChooseNextMatch();
        };
    }

    void Serve() { m_server.Pump(0, Tick); }

    void Answer()
    {
        if (!IsPlayersTurn())
        {
            SkipToNextEvent();
            std::cout << "wait" << std::endl;
        }
        else if (const Route route = Bot::BestMove(*m_match, m_match->Turn(), m_random); route.empty())
            std::cout << "pass" << std::endl;
        else
            std::cout << route.front().x << ' ' << route.front().z << ' ' << route.back().x << ' ' << route.back().z
                      << std::endl;
    }

private:
    void ChooseNextMatch()
    {
        m_options.match.map = 1 + m_matches % Maps;
        m_options.match.seat = m_matches % 2;
    }

    bool IsPlayersTurn() const
    {
        return m_match && m_match->IsTurnOf(m_match->Turn()) && !m_match->GetSeat(m_match->Turn()).isBot;
    }

    void SkipToNextEvent()
    {
        const auto progress = [this] {
            return m_match ? std::tuple(m_matches, m_match->State(), m_match->LastEventAt()) : std::tuple(0, 0, 0.0);
        };
        const auto before = progress();
        for (int second = 0; second < LongestSkipSeconds && progress() == before; ++second)
            m_server.Pump(1);
    }

    ServerOptions m_options;
    Server m_server;
    Random m_random{1};
    Match* m_match = nullptr; // the latest, which the servers keep until the next
    int m_matches = 0;
};

void Serve(ServerOptions options)
{
    Referee referee(std::move(options));
    std::cout << "ready" << std::endl;
    for (std::string line; std::cin; referee.Serve())
        if (pollfd input{.fd = 0, .events = POLLIN}; poll(&input, 1, 0) > 0 && std::getline(std::cin, line))
            referee.Answer();
}

} // namespace
} // namespace hexleap::standin

int main(int argc, char** argv)
try
{
    if (argc != 4)
        throw std::runtime_error("hexleap-benchmark starts this with a host, a settings file and a data folder");
    hexleap::standin::Serve(
        {.host = argv[1], .settings = hexleap::Settings::Load(argv[2]), .dataDir = argv[3], .tutorialDone = true});
}
catch (const std::exception& error)
{
    std::cerr << "hexleap-benchmark-servers: " << error.what() << '\n';
    return 1;
}
