-- Logs in, pays and signs in with the services' stand-ins, and shows each message as it arrives.

local MESSAGES_SHOWN = 7

local screen = {title = "Platform services",
                hint = "Tap the buttons: each message of the services shows below."}

local receiver, messages, label = {}, {}, nil
local orders = 0

function receiver:RecvFromSDK(text)
  table.insert(messages, 1, (text:gsub('"token":".-"', '"token":"…"')))
  messages[MESSAGES_SHOWN + 1] = nil
  label.text = table.concat(messages, "\n\n")
end

local function pay(outcome)
  local channel = Tessark.SDK.Instance.quick_util
  local order, role = channel:NewOrderInfo(), channel:NewGameRoleInfo()
  orders = orders + 1
  order.cpOrderID, order.goodsName, order.amount, order.count = "gems-" .. orders, "Gems", 6, 60
  role.gameRoleName = "Wanderer"
  Engine.StandIns.outcome = outcome
  channel.sdk:Pay(order, role)
  Engine.StandIns.outcome = Engine.Outcome.Succeed
end

local actions = {
  {"Log in", function() Tessark.SDK.Instance.quick_util.sdk:Login() end},
  {"Pay", function() pay(Engine.Outcome.Succeed) end},
  {"Pay and cancel", function() pay(Engine.Outcome.Cancel) end},
  {"Sign in to games", function() Tessark.SDK.Instance.google_play_util:Login() end},
}

function screen.Open(root)
  local function part(name, class) return root.transform:Find(name).object:GetComponent(class.GetClassType()) end
  messages, label = {}, part("Messages", Engine.UI.Text)
  for _, action in ipairs(actions) do
    part(action[1], Engine.UI.Button).on_click:AddListener(LuaHelper.Action(action[2]))
  end
  Tessark.SDK.Instance:RegisterLuaObj(receiver)
end

function screen.Close()
  if Tessark.SDK.have_instance then Tessark.SDK.Instance:UnRegisterLuaObj() end
end

function screen.Tour(wait)
  for _, action in ipairs(actions) do
    action[2]()
    wait(0.03)
  end
end

return screen
