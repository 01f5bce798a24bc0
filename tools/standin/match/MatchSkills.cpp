/*
 * Carries out the use of a skill. UseSkill checks the turn, CheckSkill checks the piece and its
 * right to the skill, and ApplySkill picks the effect by ActionType. Each effect refuses before it
 * changes anything, then moves or strengthens pieces and fills its part of the reply. After that
 * the cost is taken and Conclude sends the reply, ending the turn for a charge or a void walk.
 */
#include "standin/match/Match.h"

#include "standin/Wire.h"

namespace hexleap::standin
{

int Match::UseSkill(int seat, const SkillUse& use)
{
    if (const int result = CheckTurn(seat); result != e_rmt_success)
        return result;
    Piece* user = m_board.Find(TeamOfSeat(seat), use.unionId);
    const M_ChessSkillCFG* skill = FindRow(m_content.skills, use.skill);
    if (const int result = CheckSkill(user, skill); result != e_rmt_success)
        return result;
    packetw2c_use_skill_rep reply;
    if (const int result = ApplySkill(*user, *skill, use, reply); result != e_rmt_success)
        return result;

    m_usedSkill = true;
    // Taken before Conclude, because a skill that ends the turn also restores vitality there, and
    // the reply must show the sum of both.
    user->ChangeVitality(-skill->UseCostForce);
    reply.set_skillid(use.skill);
    reply.set_chessdyid(use.unionId);
    reply.set_costphy(skill->UseCostForce);
    AllowForPlayback(Playback::Cost + Playback::Gain);
    Conclude(reply, SkillAction::EndsTurn(skill->ActionType));
    return e_rmt_success;
}

int Match::CheckSkill(const Piece* user, const M_ChessSkillCFG* skill) const
{
    if (!user)
        return e_rmt_not_find_chess;
    const M_ItemChessCFG* kind = FindRow(m_content.kinds, KindOfUnionId(user->unionId));
    // The skill must be listed for the piece's kind, so a valid id that belongs to another kind is
    // refused too.
    if (!skill || !kind || std::ranges::count(kind->SkillInitiative, skill->ID) == 0)
        return e_rmt_no_skill;
    if (m_usedSkill)
        return e_rmt_has_used_skill;
    if (!user->CanAct())
        return e_rmt_limit_move;
    // The vitality needed and the cost are separate columns: with a CondForce of 5 and a
    // UseCostForce of 3, a piece with 4 is refused although it could pay.
    return user->vitality < skill->CondForce ? e_rmt_phystrength_not_enough : e_rmt_success;
}

int Match::ApplySkill(Piece& user, const M_ChessSkillCFG& skill, const SkillUse& use, packetw2c_use_skill_rep& reply)
{
    switch (skill.ActionType)
    {
    case SkillAction::Heal:
    case SkillAction::ExtraRestore:
    case SkillAction::TeamBuff:
        return AidCompanions(user, skill, reply);
    case SkillAction::Glide:
        return Glide(user, reply);
    case SkillAction::Charge:
        return Charge(user, use.param, skill.ActionParam.at(0), reply);
    case SkillAction::VoidWalk:
        return VoidWalk(user, {use.param, use.param2}, reply);
    default:
        return e_rmt_no_skill;
    }
}

int Match::AidCompanions(const Piece& user, const M_ChessSkillCFG& skill, packetw2c_use_skill_rep& reply)
{
    const int terrain = skill.ActionParam.at(0);
    const int value = skill.ActionParam.at(1);
    // The user is told apart by address, so it must be the element of m_board.pieces itself and
    // not a copy.
    const auto isAided = [&](const Piece& piece) {
        return piece.team == user.team && &piece != &user && m_board.TileAt(piece.at)->terrain == terrain;
    };
    if (std::ranges::none_of(m_board.pieces, isAided))
        return e_rmt_activity_not_satisfy_cond;

    for (Piece& piece : m_board.pieces)
    {
        // For a team buff the terrain matters only in the test above: one companion on it is
        // enough, and then the whole team gets the buff, the user included.
        if (skill.ActionType == SkillAction::TeamBuff && piece.team == user.team)
            GiveBuff(piece, value, reply);
        else if (isAided(piece))
        {
            // Extra restoration waits for EndTurn, which adds it once to the normal amount: with a
            // restore of 2 and a value of 3 the piece gains 5 this time and 2 the next.
            const bool atOnce = skill.ActionType == SkillAction::Heal;
            if (atOnce)
                piece.ChangeVitality(value);
            else
                piece.extraRestore += value;
            ResultAveStrength& result = atOnce ? *reply.mutable_resavestrength() : *reply.mutable_resstrengthrestore();
            result.set_value(value);
            result.add_heroid(piece.unionId);
        }
    }
    return e_rmt_success;
}

int Match::Glide(Piece& user, packetw2c_use_skill_rep& reply)
{
    if (m_board.IsScoring(user.at))
        return e_rmt_score_gird;
    const std::optional<Hex> cell = m_board.BestSidestep(user, user.team);
    if (!cell)
        return e_rmt_no_empty_pos;
    user.at = *cell;
    SetCell(reply.mutable_ressmallmove(), *cell);
    return e_rmt_success;
}

int Match::Charge(Piece& user, int direction, int buff, packetw2c_use_skill_rep& reply)
{
    if (direction < 0 || direction >= std::ssize(HexSteps))
        return e_rmt_format_invalid;
    const Hex step = HexSteps[direction];
    Hex stop = user.at;
    // Runs to the last cell where the user can land. With two free cells and a piece on the third,
    // stop is the second, struck the third and behind the fourth.
    while (m_board.CanLand(user.team, stop + step))
        stop = stop + step;

    const Hex struck = stop + step;
    const Hex behind = struck + step;
    // May be null, when the way is blocked by something other than a piece that can be struck. The
    // charge then succeeds only if the user has moved at all.
    Piece* hit = m_board.IsOpenTo(user.team, struck) ? m_board.PieceAt(struck) : nullptr;
    if (!hit && stop == user.at)
        return e_rmt_cannot_to_dstpos;

    // The client takes only the user's score from this reply, so nobody is pushed on or off a scoring tile.
    const bool knocksBack =
        hit && m_board.CanLand(hit->team, behind) && !m_board.IsScoring(struck) && !m_board.IsScoring(behind);
    if (knocksBack)
        hit->at = behind;
    // A piece of any side can be knocked back, but only an enemy gets the buff.
    if (hit && !hit->IsNeutral() && hit->team != user.team)
        GiveBuff(*hit, buff, reply);
    // The user takes the struck cell only if the other piece has left it.
    user.at = knocksBack ? struck : stop;

    ResultStrike& strike = *reply.mutable_resstrike();
    strike.set_canback(knocksBack);
    strike.set_strikex(struck.x);
    strike.set_strikey(struck.z);
    strike.set_stopx(user.at.x);
    strike.set_stopy(user.at.z);
    return e_rmt_success;
}

int Match::VoidWalk(Piece& user, Hex target, packetw2c_use_skill_rep& reply)
{
    const auto endsThere = [&](const Route& route) { return route.back() == target; };
    // Any cost is accepted here because the user pays only the skill's own cost, so the routes
    // just tell which cells can be reached.
    if (std::ranges::none_of(m_board.Routes(user, Board::AnyCost), endsThere))
        return e_rmt_cannot_to_dstpos;
    user.at = target;
    SetCell(reply.mutable_ressmallmove(), target);
    return e_rmt_success;
}

void Match::GiveBuff(Piece& piece, int buff, packetw2c_use_skill_rep& reply)
{
    // Starts the full time again if the piece already has the buff. On the user's own team the
    // current turn counts as the first.
    piece.buffs[buff] = m_content.buffs.at(buff).PersistTime;
    Describe(piece, buff, *reply.add_buffs());
}

} // namespace hexleap::standin
