#pragma once

#include <string>
#include <vector>

namespace hexleap
{
struct ServerInfo
{
    std::string ToString() const { return "sname: " + sname + ", sip: " + sip; }

    std::string sname;
    std::string sip; // "host:port"
};

// The game servers that the account service offers.
struct ServerList
{
    std::string ToString() const
    {
        std::string text = "slist: ";
        for (const ServerInfo& server : slist)
            text += "[" + server.ToString() + "]";
        return text;
    }

    std::vector<ServerInfo> slist;
};
} // namespace hexleap
